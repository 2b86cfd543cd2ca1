#include "platform/view/InputDispatch.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/EventSystem.h"
#include "platform/view/Input.h"
#include "platform/view/InputField.h"
#include "platform/view/KeyboardFocus.h"
#include "platform/view/Toggle.h"
#include "platform/view/UiRaycaster.h"

namespace engine {
namespace {

// Press and release of this frame in the order they happened: usually press first (a quick
// tap within one frame); release first when an old press ended and a new one began.
template <class Press, class Release>
void InFedOrder(Press press, Release release) {
  const bool down = Input::GetMouseButtonDown(0);
  const bool up = Input::GetMouseButtonUp(0);
  if (down && up && Input::releasedBeforePress()) {
    release();
    press();
    return;
  }
  if (down) press();
  if (up) release();
}

SceneObject* ColliderObjectUnder(Vec2 canvasPx) {
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  Collider* collider = Physics2D::OverlapPoint(camera->ScreenToWorld(canvasPx));
  if (!collider || !collider->gameObject().activeInHierarchy()) return nullptr;
  return &collider->gameObject();
}

// By index: a handler may add components (the list grows) but not remove any, since destroys
// wait for the end of the frame.
template <class Moment>
void SendToObject(SceneObject& object, const char* name, Moment moment) {
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    World::Current().Guard(c, name, [&] { moment(*c); });
  }
}

void Tap(Component& control) {
  World& world = World::Current();
  if (auto* button = dynamic_cast<Button*>(&control)) {
    world.Guard(button, "onClick", [button] { button->onClick.Invoke(); });
  } else if (auto* toggle = dynamic_cast<Toggle*>(&control)) {
    world.Guard(toggle, "onValueChanged", [toggle] { toggle->SetIsOn(!toggle->isOn()); });
  } else if (auto* field = dynamic_cast<InputField*>(&control)) {
    world.Guard(field, "onEndEdit", [field] { field->Focus(); });
  }
}

}  // namespace

void InputDispatch::DispatchInput() {
  KeyboardFocus::DispatchKeys();
  if (Input::GetMouseButtonDown(0)) {
    Component* element = UiRaycaster::HitTest(Input::pressPosition());
    pressedElement_ = element ? element->handle() : nullptr;
    Input::FeedPressTakenByUi(element != nullptr);
  }
  if (World::Current().gamePaused()) {
    // A press begun before the pause is not carried into the game after it.
    pressedCollider_.reset();
  } else {
    PointerMomentsOnColliders();
  }
  UiEvents();
  Typing();
}

void InputDispatch::EndOfFrame() { Input::EndFrame(); }

void InputDispatch::PointerMomentsOnColliders() {
  InFedOrder(
      [this] {
        // A press the UI took belongs to the UI alone.
        SceneObject* hit =
            Input::pressTakenByUi() ? nullptr : ColliderObjectUnder(Input::pressPosition());
        pressedCollider_ = hit ? hit->handle() : nullptr;
        if (hit) SendToObject(*hit, "OnPointerDown", [](Component& c) { c.OnPointerDown(); });
      },
      [this] {
        SceneObject* pressed = pressedCollider_.get();
        pressedCollider_.reset();
        if (pressed) SendToObject(*pressed, "OnPointerUp", [](Component& c) { c.OnPointerUp(); });
      });
  if (!Input::pointerKnown()) return;
  if (SceneObject* over = ColliderObjectUnder(Input::mousePosition())) {
    SendToObject(*over, "OnPointerOver", [](Component& c) { c.OnPointerOver(); });
  }
}

void InputDispatch::UiEvents() {
  InFedOrder([this] { UiPress(); }, [this] { UiRelease(); });
}

void InputDispatch::UiPress() {
  Component* control = UiRaycaster::ControlOf(pressedElement_.get());
  pressedControl_ = control ? control->handle() : nullptr;
  EventSystem::SetPressed(pressedControl_);
  pressedNothing_ = control == nullptr;
  InputField* editing = InputField::focused();
  if (editing && editing != control) {
    World::Current().Guard(editing, "onEndEdit", [editing] { editing->EndEdit(); });
  }
}

void InputDispatch::UiRelease() {
  Component* pressed = pressedControl_.get();
  pressedControl_.reset();
  EventSystem::SetPressed(nullptr);
  if (!pressed) {
    if (pressedNothing_) EventSystem::SetSelected(nullptr);
    pressedNothing_ = false;
    return;
  }
  // Slid off the control before letting go, or it went away: no tap.
  if (!pressed->isActiveAndEnabled()) return;
  if (UiRaycaster::ControlOf(UiRaycaster::HitTest(Input::releasePosition())) != pressed) return;
  EventSystem::SetSelected(pressed->gameObject().handle());
  Tap(*pressed);
}

void InputDispatch::Typing() {
  InputField* field = InputField::focused();
  if (!field) return;
  World::Current().Guard(field, "onValueChanged", [field] {
    if (!Input::inputString().empty()) field->Type(Input::inputString());
    if (Input::GetKeyDown(Key::Backspace)) field->Backspace();
    if (Input::GetKeyDown(Key::Return)) {
      field->EndEdit(TouchScreenKeyboard::Status::Done);
    } else if (Input::GetKeyDown(Key::Escape)) {
      field->EndEdit(TouchScreenKeyboard::Status::Canceled);
    }
  });
}

}  // namespace engine
