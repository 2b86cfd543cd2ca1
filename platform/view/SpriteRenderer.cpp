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
  // order, so a stable sort by sortingOrder alone breaks ties by creation.
  static std::vector<SpriteRenderer*> ordered;
  ordered.assign(Renderers().items().begin(), Renderers().items().end());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  return ordered;
}

void SpriteRenderer::OnEnable() { Renderers().Add(this); }
void SpriteRenderer::OnDisable() { Renderers().Remove(this); }
SpriteRenderer::~SpriteRenderer() { Renderers().Remove(this); }

}  // namespace engine
