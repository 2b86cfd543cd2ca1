/*
 * Tracks enabled canvases, sorts them for drawing and finds the one an object belongs to.
 */
#include "platform/view/Canvas.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/view/LiveList.h"

namespace engine {
namespace {

LiveList<Canvas>& Canvases() {
  static LiveList<Canvas> list;
  return list;
}

}  // namespace

const std::vector<Canvas*>& Canvas::InDrawOrder() {
  static std::vector<Canvas*> ordered;
  // Refills one shared vector, so a later call overwrites the result an earlier caller still
  // refers to.
  ordered.assign(Canvases().items().begin(), Canvases().items().end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return ordered;
}

Canvas* Canvas::Of(const SceneObject& object) {
  // Starts at the object itself; a disabled canvas is passed over and the climb goes on.
  for (const SceneObject* o = &object; o; o = o->transform().parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

void Canvas::OnEnable() { Canvases().Add(this); }
void Canvas::OnDisable() { Canvases().Remove(this); }
Canvas::~Canvas() { Canvases().Remove(this); }

}  // namespace engine
