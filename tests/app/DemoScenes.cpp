/*
 * Builds two tiny scenes in code and hands them out as a list of names and builder functions. Each
 * builder fills the world it is given with a camera, a frame counter and a canvas. The scenes
 * share state through Prefs: the menu stores the name and the adopted mark, which the room's text
 * and Forwarder read back.
 */
#include "tests/app/DemoScenes.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"

namespace {

using engine::Prefs;

// Writes two keys every frame, as the game does; saves and quits when the app is paused.
class FrameCounter : public engine::Behaviour<FrameCounter> {
 public:
  void Update() override {
    // The count continues from the stored value, so it goes on across a scene change although each
    // scene has its own counter object.
    Prefs::SetInt("frames", Prefs::GetInt("frames") + 1);
    Prefs::SetFloat("seconds", static_cast<float>(engine::Time::now()));
  }
  void OnAppPause(bool paused) override {
    // With paused false nothing is stored and the app keeps running.
    if (!paused) return;
    Prefs::SetString("paused", "yes");
    engine::Quit();
  }
};

// Leaves the menu for the room while the menu is still being made, for a returning player.
class Forwarder : public engine::Behaviour<Forwarder> {
 public:
  void Awake() override {
    if (Prefs::HasKey("adopted")) engine::LoadScene("Room");
  }
};

// The center is relative to the parent: the label at {0, 0} sits in the middle of its button at
// {540, 1200}, not in a corner of the canvas.
engine::SceneObject& Ui(engine::World& w, engine::SceneObject& parent, const char* name,
                        engine::Vec2 center, engine::Vec2 size) {
  engine::SceneObject& o = w.CreateObject(name, &parent);
  o.transform().SetLocalPosition(center);
  o.AddComponent<engine::RectTransform>()->size = size;
  return o;
}

engine::SceneObject& Canvas(engine::World& w) {
  engine::SceneObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  return canvas;
}

void Camera(engine::World& w) { w.CreateObject("Main Camera").AddComponent<engine::Camera>(); }

void StartMenu(engine::World& w) {
  Camera(w);
  w.CreateObject("Counter").AddComponent<FrameCounter>();
  w.CreateObject("Forward").AddComponent<Forwarder>();
  engine::SceneObject& canvas = Canvas(w);
  Ui(w, canvas, "title", {540, 300}, {900, 120}).AddComponent<engine::Text>()->text = "Demo";
  engine::SceneObject& field = Ui(w, canvas, "nameField", {540, 800}, {800, 120});
  field.AddComponent<engine::Image>();
  auto* input = field.AddComponent<engine::InputField>();
  input->onEndEdit.AddConfigured([](const std::string& name) { Prefs::SetString("name", name); });
  engine::SceneObject& go = Ui(w, canvas, "GoRoom", {540, 1200}, {500, 160});
  go.AddComponent<engine::Image>();
  go.AddComponent<engine::Button>()->onClick.AddConfigured([] {
    // Stored before the load, so Forwarder finds the key the next time the menu is made.
    Prefs::SetInt("adopted", 1);
    engine::LoadScene("Room");
  });
  Ui(w, go, "label", {0, 0}, {500, 160}).AddComponent<engine::Text>()->text = "Enter";
}

void Room(engine::World& w) {
  Camera(w);
  w.CreateObject("Counter").AddComponent<FrameCounter>();
  engine::SceneObject& canvas = Canvas(w);
  // Read once while the room is built; a name stored later does not change this text.
  Ui(w, canvas, "where", {540, 300}, {900, 120}).AddComponent<engine::Text>()->text =
      "room of " + Prefs::GetString("name", "nobody");
}

}  // namespace

engine::SceneList DemoScenes() { return {{"Start Menu", StartMenu}, {"Room", Room}}; }
