#include "platform/view/GlobalLight2D.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// In the order they were shown: the last is the current light.
std::vector<GlobalLight2D*>& Lights() {
  static std::vector<GlobalLight2D*> lights;
  return lights;
}

void Forget(GlobalLight2D* light) {
  auto& lights = Lights();
  lights.erase(std::remove(lights.begin(), lights.end(), light), lights.end());
}

}  // namespace

GlobalLight2D* GlobalLight2D::current() { return Lights().empty() ? nullptr : Lights().back(); }

void GlobalLight2D::OnEnable() {
  Forget(this);
  Lights().push_back(this);
}
void GlobalLight2D::OnDisable() { Forget(this); }
GlobalLight2D::~GlobalLight2D() { Forget(this); }

}  // namespace engine
