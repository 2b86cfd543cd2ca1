/*
 * Lays out children in a grid and redoes the work only when a hash of its inputs changes. Start
 * places them once; after that LateUpdate compares a fresh Fingerprint with the one the last
 * Rebuild stored.
 */
#include "platform/view/GridLayout.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/view/LayoutHash.h"
#include "platform/view/RectTransform.h"

namespace engine {

uint64_t GridLayout::Fingerprint() const {
  LayoutHash h;
  if (const RectTransform* own = GetComponent<RectTransform>()) h.Add(own->size);
  h.Add(cellSize);
  h.Add(spacing);
  h.Add(static_cast<uint64_t>(columns));
  h.Add(Vec2{padding.left, padding.right});
  h.Add(Vec2{padding.top, padding.bottom});
  h.AddChildren(gameObject());
  return h.value();
}

void GridLayout::Rebuild() {
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own) {
    Log::Error("layout: \"" + gameObject().name + "\" has no RectTransform; its children stay put");
    // Stored here too, so the error is logged again only after an input changes, not every frame.
    laidOut_ = Fingerprint();
    return;
  }
  const int perRow = std::max(1, columns);
  const Vec2 corner{-own->size.x * 0.5f + padding.left, -own->size.y * 0.5f + padding.top};
  int index = 0;
  for (SceneObject* child : transform().children()) {
    // Skipped children leave no gap, because index advances only for a placed one.
    if (!child->activeSelf()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    rt->size = cellSize;
    const float column = static_cast<float>(index % perRow);
    const float row = static_cast<float>(index / perRow);
    // Positions are cell centres: in a 300 x 200 rect with 3 columns of 100 x 100 cells, no
    // padding or spacing, index 4 lands at (0, 50).
    child->transform().SetLocalPosition(
        {corner.x + column * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
         corner.y + row * (cellSize.y + spacing.y) + cellSize.y * 0.5f});
    ++index;
  }
  laidOut_ = Fingerprint();
}

void GridLayout::Start() { Rebuild(); }

void GridLayout::LateUpdate() {
  if (Fingerprint() != laidOut_) Rebuild();
}

}  // namespace engine
