#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/view/Color.h"

namespace engine {

// A lamp: a soft glow around its object's world position, drawn over the world and added to
// the global light. On while its object is shown and it is enabled (SetEnabled).
class PointLight2D : public Behaviour<PointLight2D> {
 public:
  Color color = Color::kWhite;
  // Brightness at the centre; 0 draws nothing, 1 is a full glow.
  float intensity = 1.0f;
  // Where the glow fades to nothing, world units.
  float radius = 3.0f;

  // Every light that is on, in creation order; valid until the next object change.
  static const std::vector<PointLight2D*>& allLights();

  void OnEnable() override;
  void OnDisable() override;
  ~PointLight2D() override;
};

}  // namespace engine
