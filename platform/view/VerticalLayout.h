#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace engine {

// Space left free inside a layout's rect, canvas pixels.
struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Places the shown children that have a RectTransform one under the other, from the top of its
// own RectTransform, each centred across the padded width (or stretched to it). Lays out in
// Start and then in LateUpdate whenever the children, their sizes or its own settings changed;
// checking that allocates nothing. Rebuild() lays out at once.
class VerticalLayout : public Behaviour<VerticalLayout> {
 public:
  // Between two children, canvas pixels.
  float spacing = 0.0f;
  Padding padding;
  // True: every child's width is set to the padded width.
  bool stretchWidth = false;

  void Rebuild();

  void Start() override;
  void LateUpdate() override;

 private:
  uint64_t Fingerprint() const;
  uint64_t laidOut_ = 0;
};

}  // namespace engine
