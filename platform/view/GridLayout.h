#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/view/VerticalLayout.h"

namespace engine {

// Places the shown children that have a RectTransform in rows of `columns` cells, left to
// right, top to bottom, from the top-left of its padded RectTransform, and sets each child's
// size to cellSize. Lays out as VerticalLayout does.
class GridLayout : public Behaviour<GridLayout> {
 public:
  // Canvas pixels.
  Vec2 cellSize{100.0f, 100.0f};
  // Between cells across and down, canvas pixels.
  Vec2 spacing{};
  // Cells per row; values below 1 count as 1.
  int columns = 1;
  Padding padding;

  void Rebuild();

  void Start() override;
  void LateUpdate() override;

 private:
  uint64_t Fingerprint() const;
  uint64_t laidOut_ = 0;
};

}  // namespace engine
