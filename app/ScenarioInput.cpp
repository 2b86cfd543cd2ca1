// The scenario runner's input commands: they feed the same input state as the desktop's
// events, then run frames, so scripts press, swipe and type through the real input path.

#include <algorithm>

#include "app/ScenarioRunner.h"
#include "platform/physics/Collider.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Input.h"
#include "platform/view/InputField.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"

namespace {

using engine::Input;
using engine::SceneObject;
using engine::Vec2;

constexpr int kPrimary = 0;
constexpr int kSecondary = 1;
// How far a swipe travels, world units.
constexpr float kSwipeWorldUnits = 2.0f;

// World order decides between objects that share a name: the first shown one wins. Templates and
// inactive objects are passed over, so a script can act only on what is active. The pointer is
// borrowed from the world's own list.
SceneObject* FindShown(engine::World& world, const std::string& name) {
  for (const auto& o : world.objects()) {
    if (!o->isTemplate() && o->activeInHierarchy() && o->name == name) return o.get();
  }
  return nullptr;
}

// The characters of UTF-8 text, one code point each, as a keyboard would send them.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length: "é" is C3 A9, and C3 falls in the last range, so two
    // bytes are taken and the next character starts at i + 2. A stray continuation byte (80 to BF)
    // passes as one byte, and a sequence cut off at the end gives just the bytes that are left,
    // because substr stops there.
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

// Null when there is no text on the object or below it, so callers test it before reading.
const engine::Text* LabelOf(const SceneObject& o) {
  return o.GetComponentInChildren<engine::Text>();
}

}  // namespace

// Fills `failure` exactly when it returns nothing; on success it is left untouched.
std::optional<Vec2> ScenarioRunner::ScreenPointOf(const std::string& name, Failure* failure) {
  SceneObject* o = FindShown(app_->world(), name);
  if (!o) {
    *failure = {"expected a shown object \"" + name + "\", found none"};
    return std::nullopt;
  }
  // The rect's centre is used as a screen point as it stands. This case comes before the camera
  // lookup, so interface objects can be reached in a scene without a camera.
  if (auto* rect = o->GetComponent<engine::RectTransform>()) return rect->rect().center();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    *failure = {"expected a camera to reach \"" + name + "\" in the world, found none"};
    return std::nullopt;
  }
  // Aims at the collider rather than the object's origin, which the collider may not cover. The
  // offset is in the object's own space, so it goes through the transform first.
  if (auto* collider = o->GetComponent<engine::Collider>()) {
    return camera->WorldToScreen(o->transform().TransformPoint(collider->offset));
  }
  return camera->WorldToScreen(o->transform().position());
}

// Numbers are unwrapped without a test, so a command must have passed Script::Parse before it gets
// here.
std::optional<ScenarioRunner::Failure> ScenarioRunner::Pointer(const ScriptCommand& c) {
  const std::string& v = c.verb;
  const auto& a = c.args;
  if (v == "hold") {
    // Feeds no input, so a button left down by an earlier `press` stays down for these frames:
    // press, hold, release makes a long press.
    Frames(*Script::FrameCount(*Script::ParseNumber(a[0]), options_.fixedDelta));
    return std::nullopt;
  }
  if (v == "click") {
    // Takes the first shown button whose name or label matches, then runs as a `tap` on that
    // object's name, keeping the script line.
    for (const auto& o : app_->world().objects()) {
      if (o->isTemplate() || !o->activeInHierarchy() || !o->GetComponent<engine::Button>())
        continue;
      const engine::Text* label = LabelOf(*o);
      if (o->name == a[0] || (label && label->text == a[0])) {
        ScriptCommand tap{c.line, "tap", {o->name}};
        return Pointer(tap);
      }
    }
    return Failure{"expected a shown button named or labelled \"" + a[0] + "\", found none"};
  }
  Vec2 at;
  // Two arguments are a world position, as in "tap 1.5 -2". A swipe also has two, but its second
  // is the direction ("swipe Ball left"), so its first is always an object name.
  if (v != "swipe" && a.size() == 2) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return Failure{"expected a camera for " + v + " at world X Y, found none"};
    at = camera->WorldToScreen({static_cast<float>(*Script::ParseNumber(a[0])),
                                static_cast<float>(*Script::ParseNumber(a[1]))});
  } else {
    Failure failure;
    std::optional<Vec2> point = ScreenPointOf(a[0], &failure);
    if (!point) return failure;
    at = *point;
  }
  if (v == "tap" || v == "rightclick") {
    const int button = v == "tap" ? kPrimary : kSecondary;
    // Down and up fall in separate frames, so the game sees the button held for one whole frame. A
    // tap therefore costs two frames.
    Input::FeedPointerButton(button, true, at);
    Frames(1);
    Input::FeedPointerButton(button, false, at);
    Frames(1);
  } else if (v == "quicktap") {
    // Press and release within one frame, as an instant click or a touchpad tap arrives.
    Input::FeedPointerButton(kPrimary, true, at);
    Input::FeedPointerButton(kPrimary, false, at);
    Frames(1);
  } else if (v == "press") {
    // The button stays down after this command, until a later command feeds the release.
    Input::FeedPointerButton(kPrimary, true, at);
    Frames(1);
  } else if (v == "release") {
    Input::FeedPointerButton(kPrimary, false, at);
    Frames(1);
  } else {  // swipe
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return Failure{"expected a camera for a swipe, found none"};
    const std::string& way = a[1];
    const Vec2 step = way == "left"    ? Vec2{-kSwipeWorldUnits, 0}
                      : way == "right" ? Vec2{kSwipeWorldUnits, 0}
                      : way == "up"    ? Vec2{0, kSwipeWorldUnits}
                                       : Vec2{0, -kSwipeWorldUnits};
    // The step is added in world space and turned back into screen space, so a swipe covers the
    // same two world units whatever the camera's scale.
    const Vec2 end = camera->WorldToScreen(camera->ScreenToWorld(at) + step);
    Input::FeedPointerButton(kPrimary, true, at);
    Frames(1);
    // The move is fed before the release, so the second frame finds the pointer already at the end
    // point when the button comes up.
    Input::FeedPointerMove(end);
    Input::FeedPointerButton(kPrimary, false, end);
    Frames(1);
  }
  return std::nullopt;
}

std::optional<ScenarioRunner::Failure> ScenarioRunner::Keys(const ScriptCommand& c) {
  if (c.verb == "type" || c.verb == "keys") {
    // `type` finds a text field by itself, focuses it and ends with Return; `keys` needs a field
    // that already has the focus and leaves it there.
    engine::InputField* field = c.verb == "keys"
                                    ? engine::InputField::focused()
                                    : app_->world().FindObjectOfType<engine::InputField>();
    if (!field) {
      return Failure{c.verb == "keys" ? "expected a focused text field to type into, found none"
                                      : "expected a shown text field to type into, found none"};
    }
    // The focus comes from a real tap on the field, found by its object's name, and costs two
    // frames.
    if (!field->isFocused()) {
      Failure failure;
      std::optional<Vec2> point = ScreenPointOf(field->gameObject().name, &failure);
      if (!point) return failure;
      Input::FeedPointerButton(kPrimary, true, *point);
      Frames(1);
      Input::FeedPointerButton(kPrimary, false, *point);
      Frames(1);
    }
    for (const std::string& character : Characters(c.args[0])) {
      // Only a one-byte character can have a key; one such as "é" arrives as text alone. Key and
      // text share a frame, and the key's release is seen in the next. Typing "abc" into an
      // unfocused field takes seven frames: two to focus, three to type, two for Return.
      const auto key = character.size() == 1 ? engine::KeyForCharacter(character[0]) : std::nullopt;
      if (key) Input::FeedKey(*key, true);
      Input::FeedText(character);
      Frames(1);
      if (key) Input::FeedKey(*key, false);
    }
    // `keys` leaves the Return to the script, as a keyboard leaves it to the player.
    if (c.verb == "keys") return std::nullopt;
    Input::FeedKey(engine::Key::Return, true);
    Frames(1);
    Input::FeedKey(engine::Key::Return, false);
    Frames(1);
    return std::nullopt;
  }
  // "Shift+Tab": the shift held around the key.
  std::string name = c.args[0];
  // Matches the prefix only at position 0; cutting its six characters turns "Shift+Tab" into
  // "Tab".
  const bool shifted = name.rfind("Shift+", 0) == 0;
  if (shifted) name = name.substr(6);
  const std::optional<engine::Key> key = engine::KeyFromName(name);
  if (!key)
    return Failure{"expected a key name like R, Return, Space or Shift+Tab, found \"" + c.args[0] +
                   "\""};
  // Shift goes down before the key and comes up after it, so the key's press is read as shifted.
  if (shifted) Input::FeedKey(engine::Key::Shift, true);
  Input::FeedKey(*key, true);
  // `keydown` feeds the release before any frame runs, so press and release land in the same
  // frame. `key` holds through all its frames and is released after them, which the next command's
  // first frame sees.
  if (c.verb == "keydown") Input::FeedKey(*key, false);
  int frames = 1;
  if (c.args.size() == 2) {
    // At least one frame runs, so a hold that works out at zero frames still reaches the game.
    frames = std::max(1, *Script::FrameCount(*Script::ParseNumber(c.args[1]), options_.fixedDelta));
  }
  Frames(frames);
  if (c.verb == "key") Input::FeedKey(*key, false);
  if (shifted) Input::FeedKey(engine::Key::Shift, false);
  return std::nullopt;
}

std::optional<ScenarioRunner::Failure> ScenarioRunner::ExpectText(const std::string& name,
                                                                  const std::string& want) {
  // Hidden labels count too, since only templates are skipped. Objects of that name without a text
  // are passed over, and the first one with a text decides the result, by exact comparison.
  for (const auto& o : app_->world().objects()) {
    if (o->isTemplate() || o->name != name) continue;
    if (const auto* label = o->GetComponent<engine::Text>()) {
      if (label->text == want) return std::nullopt;
      return Failure{"expected \"" + name + "\" to read \"" + want + "\", found \"" + label->text +
                     "\""};
    }
  }
  return Failure{"expected a label \"" + name + "\", found none"};
}
