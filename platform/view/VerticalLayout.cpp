/*
 * Stacks the children downwards and notices changes by hash: Rebuild stores the fingerprint of
 * what it laid out, and LateUpdate rebuilds when a fresh one differs.
 */
#include "platform/view/VerticalLayout.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/view/LayoutHash.h"
#include "platform/view/RectTransform.h"

namespace engine {

uint64_t VerticalLayout::Fingerprint() const {
  LayoutHash h;
  if (const RectTransform* own = GetComponent<RectTransform>()) h.Add(own->size);
  h.Add(spacing);
  h.Add(Vec2{padding.left, padding.right});
  h.Add(Vec2{padding.top, padding.bottom});
  h.Add(static_cast<uint64_t>(stretchWidth));
  h.AddChildren(gameObject());
  return h.value();
}

void VerticalLayout::Rebuild() {
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own) {
    Log::Error("layout: \"" + gameObject().name + "\" has no RectTransform; its children stay put");
    // Stored here too, so the error is not logged again each frame while nothing changes.
    laidOut_ = Fingerprint();
    return;
  }
  const float innerWidth = own->size.x - padding.left - padding.right;
  // Uneven padding shifts the centre: left 30 and right 10 give x = 10.
  const float x = (padding.left - padding.right) * 0.5f;
  // Local y grows downwards on the canvas; the rect's top is half its height above the centre.
  float top = -own->size.y * 0.5f + padding.top;
  for (SceneObject* child : transform().children()) {
    if (!child->activeSelf()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    if (stretchWidth) rt->size.x = innerWidth;
    const float height = rt->size.y * child->transform().localScale().y;
    // With height 100, top padding 10, spacing 5 and a child 20 high, top starts at -40, the
    // child's centre lands at -30 and the next top is -15.
    child->transform().SetLocalPosition({x, top + height * 0.5f});
    top += height + spacing;
  }
  // Taken after the loop, because stretching has just changed child widths.
  laidOut_ = Fingerprint();
}

void VerticalLayout::Start() { Rebuild(); }

void VerticalLayout::LateUpdate() {
  if (Fingerprint() != laidOut_) Rebuild();
}

}  // namespace engine
