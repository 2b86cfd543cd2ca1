/*
 * Works out which UI element lies topmost under a point and which control should answer for it.
 * Elements register and unregister themselves through Add and Remove; HitTest scans that shared
 * list, drops those that refuse taps or miss the point, and keeps the one drawn highest. ControlOf
 * then climbs from an element to the nearest control, which may sit on a parent object.
 */
#include "platform/view/UiRaycaster.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Button.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/LiveList.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Toggle.h"

namespace engine {
namespace {

LiveList<Component>& Targets() {
  static LiveList<Component> list;
  return list;
}

// Whether a shown element stops taps right now (its flags may change while it is shown).
bool TakesTaps(const Component& c) {
  if (const auto* b = dynamic_cast<const Button*>(&c)) return b->interactable;
  if (const auto* t = dynamic_cast<const Toggle*>(&c)) return t->interactable;
  if (const auto* f = dynamic_cast<const InputField*>(&c)) return f->interactable;
  if (const auto* i = dynamic_cast<const Image*>(&c)) return i->raycastTarget;
  return false;
}

// Root first and `o` last, so the chains of two objects in one tree begin with the same entries.
std::vector<const SceneObject*> ChainFromRoot(const SceneObject& o) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* p = &o; p; p = p->transform().parent()) chain.push_back(p);
  return {chain.rbegin(), chain.rend()};
}

// Needs an object that has a parent; LaterInHierarchy calls it only below a shared ancestor.
int SiblingIndex(const SceneObject& o) {
  const auto& siblings = o.transform().parent()->transform().children();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i] == &o) return static_cast<int>(i);
  }
  return -1;
}

// Drawn later within one tree: a child after its parent, a later sibling's subtree after an
// earlier one's.
bool LaterInHierarchy(const SceneObject& a, const SceneObject& b) {
  const auto chainA = ChainFromRoot(a);
  const auto chainB = ChainFromRoot(b);
  size_t i = 0;
  while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i]) ++i;
  // One object is the other's ancestor, and the longer chain is the descendant, drawn on top. Two
  // components of one object have equal chains, so neither counts as above.
  if (i == chainA.size() || i == chainB.size()) return chainA.size() > chainB.size();
  if (i == 0) return a.creationIndex() > b.creationIndex();
  // The first entries that differ are children of one parent: for Root/A/B against Root/C, A and C
  // are compared, so C wins if it is the later sibling.
  return SiblingIndex(*chainA[i]) > SiblingIndex(*chainB[i]);
}

bool DrawnAbove(const Component& a, const Canvas& canvasA, const Component& b,
                const Canvas& canvasB) {
  if (&canvasA != &canvasB) {
    if (canvasA.sortingOrder != canvasB.sortingOrder) {
      return canvasA.sortingOrder > canvasB.sortingOrder;
    }
    return canvasA.gameObject().creationIndex() > canvasB.gameObject().creationIndex();
  }
  return LaterInHierarchy(a.gameObject(), b.gameObject());
}

// The first enabled control among the components decides. A nullptr with `found` set means that
// control is not interactable; with `found` still false there is none here and the climb goes on.
Component* ControlOn(const SceneObject& o, bool& found) {
  for (const auto& c : o.components()) {
    Component* raw = c.get();
    if (!raw->isActiveAndEnabled()) continue;
    if (auto* b = dynamic_cast<Button*>(raw)) return found = true, b->interactable ? raw : nullptr;
    if (auto* t = dynamic_cast<Toggle*>(raw)) return found = true, t->interactable ? raw : nullptr;
    if (auto* f = dynamic_cast<InputField*>(raw)) {
      return found = true, f->interactable ? raw : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

void UiRaycaster::Add(Component* target) { Targets().Add(target); }

void UiRaycaster::Remove(Component* target) { Targets().Remove(target); }

Component* UiRaycaster::HitTest(Vec2 canvasPx) {
  Component* best = nullptr;
  const Canvas* bestCanvas = nullptr;
  for (Component* c : Targets().items()) {
    // Asked at each hit test, since the flags can change without the element leaving the list.
    if (!TakesTaps(*c)) continue;
    const RectTransform* rt = c->GetComponent<RectTransform>();
    if (!rt || !rt->Contains(canvasPx)) continue;
    const Canvas* canvas = Canvas::Of(c->gameObject());
    if (!canvas) continue;
    // On a tie the element met first stays; `best` and `bestCanvas` must change together.
    if (!best || DrawnAbove(*c, *canvas, *best, *bestCanvas)) {
      best = c;
      bestCanvas = canvas;
    }
  }
  return best;
}

Component* UiRaycaster::ControlOf(Component* element) {
  if (!element) return nullptr;
  // The nearest control claims the tap; a disabled one swallows it, as a greyed button does.
  for (const SceneObject* o = &element->gameObject(); o; o = o->transform().parent()) {
    bool found = false;
    Component* control = ControlOn(*o, found);
    if (found) return control;
  }
  return nullptr;
}

}  // namespace engine
