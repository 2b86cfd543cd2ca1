/*
 * Plays the pointer from the keyboard. Once a frame DispatchKeys lets go the press of the frame
 * before, moves the focus on Tab, drops a focus whose object is no longer a stop, places or hides
 * the ring, and last turns Escape, Return or Space into a new press. The stops are gathered afresh
 * each time they are needed; what lasts between frames is the focus, the ring and the pending
 * release, all in one static State.
 */
#include "platform/view/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/Input.h"
#include "platform/view/InputField.h"
#include "platform/view/KeyboardTarget.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Toggle.h"
#include "platform/view/UiRaycaster.h"

namespace engine {
namespace {

// Drawn over everything else.
constexpr int kRingSortingOrder = 1000000;
constexpr float kRingWidthPx = 10.0f;
constexpr float kRingGapPx = 6.0f;
constexpr Color kRingColour{0.10f, 0.45f, 0.95f, 1.0f};
// Stops whose centres are this close in height read as one row, left to right.
constexpr float kRowPx = 60.0f;

// Objects are held by handle and looked up at each use; a handle that yields nullptr means no
// focus, or a ring still to be made.
struct State {
  Handle<SceneObject> focused;
  Handle<SceneObject> ring;
  // Where the pointer pressed by a key is to be let go, in the next frame.
  std::optional<Vec2> pendingRelease;
};

State& S() {
  static State state;
  return state;
}

// The control a tap at the centre of its rect reaches, or nullptr when something covers it.
bool Reachable(Component& control, const Rect& rect) {
  return UiRaycaster::ControlOf(UiRaycaster::HitTest(rect.center())) == &control;
}

// The target's outline on the canvas, or nullopt without a main camera. A box collider is
// preferred to a circle, and either replaces the target's own area.
std::optional<Rect> WorldRect(const SceneObject& o) {
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Vec2 half{0.5f, 0.5f};
  if (const auto* target = o.GetComponent<KeyboardTarget>()) half = target->area * 0.5f;
  Vec2 offset{};
  if (const auto* box = o.GetComponent<BoxCollider2D>()) {
    half = box->size * 0.5f;
    offset = box->offset;
  } else if (const auto* circle = o.GetComponent<CircleCollider2D>()) {
    half = {circle->radius, circle->radius};
    offset = circle->offset;
  }
  const Vec2 scale = o.transform().lossyScale();
  const Vec2 centre = o.transform().TransformPoint(offset);
  const Vec2 a = camera->WorldToScreen(centre - Vec2{half.x * scale.x, half.y * scale.y});
  const Vec2 b = camera->WorldToScreen(centre + Vec2{half.x * scale.x, half.y * scale.y});
  // Min and fabs give a proper rect whichever way the two corners come out, as when a negative
  // scale swaps them.
  return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

template <class Control>
void AddControls(std::vector<Component*>& out) {
  for (Control* c : World::Current().FindObjectsOfType<Control>()) {
    if (c->isActiveAndEnabled() && c->interactable) out.push_back(c);
  }
}

// Presses only. The release at the same point waits for the next DispatchKeys, so the two fall in
// different frames.
void PressPointerAt(Vec2 point) {
  Input::FeedPointerButton(0, true, point);
  S().pendingRelease = point;
}

SceneObject& MakeRing() {
  World& w = World::Current();
  SceneObject& ring = w.CreateObject("keyboardFocusRing");
  ring.AddComponent<Canvas>()->sortingOrder = kRingSortingOrder;
  // ShowRing finds the bars by child index, so this order has to match its table.
  for (const char* side : {"top", "bottom", "left", "right"}) {
    SceneObject& bar = w.CreateObject(side, &ring);
    bar.AddComponent<RectTransform>();
    auto* image = bar.AddComponent<Image>();
    image->color = kRingColour;
    // The bars must not take hits, since hit tests decide which stops can be reached.
    image->raycastTarget = false;
  }
  return ring;
}

}  // namespace

SceneObject* KeyboardFocus::Focused() { return S().focused.get(); }

std::vector<KeyboardFocus::Stop> KeyboardFocus::Stops() {
  std::vector<Stop> stops;
  std::vector<Component*> controls;
  AddControls<Button>(controls);
  AddControls<Toggle>(controls);
  AddControls<InputField>(controls);
  for (Component* c : controls) {
    const auto* rect = c->GetComponent<RectTransform>();
    if (!rect || !Reachable(*c, rect->rect())) continue;
    stops.push_back({&c->gameObject(), rect->rect()});
  }
  if (!World::Current().gamePaused()) {
    for (KeyboardTarget* t : World::Current().FindObjectsOfType<KeyboardTarget>()) {
      if (!t->isActiveAndEnabled()) continue;
      const std::optional<Rect> rect = WorldRect(t->gameObject());
      // Any UI hit at the target's centre counts as covering it, because the tap would land there.
      if (!rect || UiRaycaster::HitTest(rect->center())) continue;
      stops.push_back({&t->gameObject(), *rect});
    }
  }
  // Rows are fixed bands, which keeps the ordering consistent where comparing distances would not:
  // centres at y 130 and 170 share band 2, and 185 is in band 3. Equal stops keep the order they
  // were gathered in.
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    const float rowA = std::floor(a.rect.center().y / kRowPx);
    const float rowB = std::floor(b.rect.center().y / kRowPx);
    if (rowA != rowB) return rowA < rowB;
    return a.rect.center().x < b.rect.center().x;
  });
  return stops;
}

void KeyboardFocus::Move(int step) {
  const std::vector<Stop> stops = Stops();
  if (stops.empty()) {
    S().focused.reset();
    return;
  }
  int at = -1;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (stops[i].object == Focused()) at = static_cast<int>(i);
  }
  const int count = static_cast<int>(stops.size());
  // Without a current stop, a forward step starts at the first and a backward one at the last.
  // Adding count keeps the remainder from going negative: with 3 stops, from 0 by -1 gives (-1 +
  // 3) % 3 = 2.
  const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
  S().focused = stops[static_cast<size_t>(next)].object->handle();
}

void KeyboardFocus::DispatchKeys() {
  State& s = S();
  // Done before any new press, which would overwrite the stored point.
  if (s.pendingRelease) {
    Input::FeedPointerButton(0, false, *s.pendingRelease);
    s.pendingRelease.reset();
  }
  InputField* editing = InputField::focused();
  if (Input::GetKeyDown(Key::Tab)) {
    if (editing) World::Current().Guard(editing, "onEndEdit", [editing] { editing->EndEdit(); });
    // With the edit over, the rest of this frame handles keys as if no field were being edited.
    editing = nullptr;
    Move(Input::GetKey(Key::Shift) ? -1 : 1);
  }

  // Where the focus stands now; it goes when its stop can no longer be reached.
  std::optional<Stop> current;
  if (Focused()) {
    // Gathered again after Move, so the rect is the present one and the ring follows a stop that
    // moves.
    for (const Stop& stop : Stops()) {
      if (stop.object == Focused()) current = stop;
    }
    if (!current) s.focused.reset();
  }
  if (current) {
    ShowRing(current->rect);
  } else {
    HideRing();
  }
  // Placed after the ring's update, so the ring stays right while a field takes the keys.
  if (editing) return;

  if (Input::GetKeyDown(Key::Escape)) {
    Button* back = nullptr;
    for (Button* b : World::Current().FindObjectsOfType<Button>()) {
      const auto* rect = b->GetComponent<RectTransform>();
      if (b->isCancel && b->isActiveAndEnabled() && b->interactable && rect &&
          Reachable(*b, rect->rect())) {
        // Each match replaces the one before, so the last one in search order is tapped.
        back = b;
      }
    }
    if (back) PressPointerAt(back->GetComponent<RectTransform>()->rect().center());
    // Escape uses up the frame even when no button was found; Return and Space are not looked at.
    return;
  }
  if (!current || !(Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space))) return;
  const auto* target = current->object->GetComponent<KeyboardTarget>();
  if (target && target->ownKeys) return;
  PressPointerAt(current->rect.center());
}

void KeyboardFocus::ShowRing(const Rect& rect) {
  SceneObject* ring = S().ring.get();
  if (!ring) {
    ring = &MakeRing();
    S().ring = ring->handle();
  }
  ring->SetActive(true);
  // For a 100 x 40 rect, w is 132 and h is 72, so dx is 61 and dy is 31. The right bar then covers
  // 56 to 66 from the centre, leaving the 6 pixel gap beyond the rect's edge at 50.
  const float w = rect.width + 2.0f * (kRingGapPx + kRingWidthPx);
  const float h = rect.height + 2.0f * (kRingGapPx + kRingWidthPx);
  const Vec2 c = rect.center();
  const float dx = w / 2.0f - kRingWidthPx / 2.0f;
  const float dy = h / 2.0f - kRingWidthPx / 2.0f;
  const struct {
    Vec2 at;
    Vec2 size;
  } bars[] = {{{c.x, c.y - dy}, {w, kRingWidthPx}},
              {{c.x, c.y + dy}, {w, kRingWidthPx}},
              {{c.x - dx, c.y}, {kRingWidthPx, h}},
              {{c.x + dx, c.y}, {kRingWidthPx, h}}};
  for (size_t i = 0; i < 4; ++i) {
    SceneObject& bar = ring->transform().GetChild(static_cast<int>(i));
    bar.transform().SetLocalPosition(bars[i].at);
    bar.GetComponent<RectTransform>()->size = bars[i].size;
  }
}

void KeyboardFocus::HideRing() {
  // The ring is switched off, not destroyed, so that ShowRing can use it again.
  if (SceneObject* ring = S().ring.get()) ring->SetActive(false);
}

}  // namespace engine
