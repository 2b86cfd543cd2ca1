/*
 * Keeps the list of lights that are on; a light removes itself both when disabled and when
 * destroyed, and a repeated removal changes nothing.
 */
#include "platform/view/PointLight2D.h"

#include "platform/core/SceneObject.h"
#include "platform/view/LiveList.h"

namespace engine {
namespace {

LiveList<PointLight2D>& Lights() {
  static LiveList<PointLight2D> list;
  return list;
}

}  // namespace

const std::vector<PointLight2D*>& PointLight2D::allLights() { return Lights().items(); }

void PointLight2D::OnEnable() { Lights().Add(this); }
void PointLight2D::OnDisable() { Lights().Remove(this); }
PointLight2D::~PointLight2D() { Lights().Remove(this); }

}  // namespace engine
