#include "platform/view/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/view/Animator.h"
#include "platform/view/LiveList.h"

namespace engine {
namespace {

LiveList<SpriteRenderer>& Renderers() {
  static LiveList<SpriteRenderer> list;
  return list;
}

}  // namespace

SpriteRenderer::Placement SpriteRenderer::placement() const {
  const Pose pose = Animator::PoseOf(gameObject());
  Placement p;
  p.center = transform().position() + pose.offset;
  p.size = size.Scaled(transform().lossyScale()).Scaled(pose.scale);
  p.rotation = transform().rotation() + pose.rotation;
  p.color = color * sprite.tint;
  p.color.a *= pose.alpha;
  p.flipX = flipX;
  return p;
}

const std::vector<SpriteRenderer*>& SpriteRenderer::InDrawOrder() {
  // A copy reusing its storage frame after frame; the live list itself stays in creation
  // order, so a stable sort by sortingOrder alone breaks ties by creation. It is sorted again
  // only when a renderer came or went or an order changed: a steady scene's frame neither sorts
  // nor allocates the sort's buffer.
  static std::vector<SpriteRenderer*> ordered;
  static std::vector<int> ordersSorted;
  static uint64_t sortedAt = ~uint64_t{0};
  bool holds = sortedAt == Renderers().changes();
  for (size_t i = 0; holds && i < ordered.size(); ++i) {
    holds = ordered[i]->sortingOrder == ordersSorted[i];
  }
  if (holds) return ordered;
  ordered.assign(Renderers().items().begin(), Renderers().items().end());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  ordersSorted.clear();
  for (const SpriteRenderer* sr : ordered) ordersSorted.push_back(sr->sortingOrder);
  sortedAt = Renderers().changes();
  return ordered;
}

void SpriteRenderer::OnEnable() { Renderers().Add(this); }
void SpriteRenderer::OnDisable() { Renderers().Remove(this); }
SpriteRenderer::~SpriteRenderer() { Renderers().Remove(this); }

}  // namespace engine
