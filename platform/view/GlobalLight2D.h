#pragma once

#include "platform/core/Component.h"
#include "platform/view/Color.h"

namespace engine {

// The light of the whole world: the drawer multiplies every world sprite by color * intensity
// (the UI is never lit). Without a shown one the world is in full daylight.
class GlobalLight2D : public Behaviour<GlobalLight2D> {
 public:
  // 1 = full daylight, 0 = black; values above 1 are allowed and brighten.
  float intensity = 1.0f;
  Color color = Color::kWhite;

  // The most recently shown, enabled global light still shown, or nullptr.
  static GlobalLight2D* current();

  void OnEnable() override;
  void OnDisable() override;
  ~GlobalLight2D() override;
};

}  // namespace engine
