/*
 * Checks what a scene shows by day and by night, and the room lamp with its switch. The day/night
 * tests set the fake clock before opening the scene, because the hour at the start picks the look;
 * after that only the L key changes it. The lamp tests drive the toggle with pointer input and
 * follow three things that must agree: the toggle, the lamp object and the stored "LampOn" value.
 */
#include "pet/GlobalLightController.h"
#include "pet/LightController.h"
#include "pet/ShopLight.h"
#include "platform/store/Prefs.h"
#include "platform/view/Canvas.h"
#include "platform/view/GlobalLight2D.h"
#include "platform/view/InputField.h"
#include "platform/view/PointLight2D.h"
#include "platform/view/RectTransform.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Toggle.h"
#include "tests/pet/PetWorld.h"

namespace {

using engine::Prefs;

// A scene's day/night look: the global light, two backgrounds, the stars, a shop light and a
// text field to type into.
void AddDayNight(engine::World& w) {
  auto* look = w.CreateObject("GlobalLightController").AddComponent<GlobalLightController>();
  look->globalLight =
      engine::HandleTo(w.CreateObject("globalLight").AddComponent<engine::GlobalLight2D>());
  look->dayBackground =
      engine::HandleTo(w.CreateObject("dayBackground").AddComponent<engine::SpriteRenderer>());
  look->nightBackground =
      engine::HandleTo(w.CreateObject("nightBackground").AddComponent<engine::SpriteRenderer>());
  look->stars = w.CreateObject("stars").handle();
  w.CreateObject("ShopLight").AddComponent<ShopLight>();
  engine::SceneObject& field = w.CreateObject("field");
  field.AddComponent<engine::RectTransform>();
  field.AddComponent<engine::InputField>();
}

class DayNight : public pettest::PetWorld {
 protected:
  // The clock has to be set before Open, since the look is taken from the hour at which the scene
  // starts. Setting it afterwards would change nothing.
  void OpenAt(const char* time) {
    clock.Set(pettest::At(time));
    scene = AddDayNight;
    Open();
    Frame();
  }
  bool Night() { return GlobalLightController::instance->night; }
  // "night" or "day" when everything agrees, else what disagrees.
  std::string Look() {
    const float intensity = GlobalLightController::instance->globalLight->intensity;
    const bool night = Night();
    // Find gives null for a hidden object, so it tells shown from hidden. Night needs its
    // background and the stars shown, the day background hidden and the light at 0.2; day needs
    // the reverse at 1.0. A switch that changed only some of these comes out as "mixed".
    const bool agrees = world->Find("nightBackground") && !world->Find("dayBackground") &&
                        world->Find("stars") && intensity == 0.2f;
    const bool agreesDay = !world->Find("nightBackground") && world->Find("dayBackground") &&
                           !world->Find("stars") && intensity == 1.0f;
    if (night && agrees) return "night";
    if (!night && agreesDay) return "day";
    return "mixed";
  }
};

TEST_F(DayNight, TheLocalHourAtStartChoosesTheLook) {
  struct Case {
    const char* time;
    const char* look;
  };
  // The cases sit on both sides of each limit: 06:59:59 is still night and 07:00:00 is day,
  // 19:59:59 is still day and 20:00:00 is night. Midnight checks that the night runs across the
  // change of date.
  for (const Case c : {Case{"2026-12-22 06:59:59", "night"}, Case{"2026-12-22 07:00:00", "day"},
                       Case{"2026-12-22 19:59:59", "day"}, Case{"2026-12-22 20:00:00", "night"},
                       Case{"2026-12-22 00:00:00", "night"}}) {
    SCOPED_TRACE(c.time);
    OpenAt(c.time);
    EXPECT_EQ(Look(), c.look);
    // The clock moving on does not change the look during the scene.
    clock.Set(pettest::At("2026-12-22 12:00:00"));
    Frame();
    EXPECT_EQ(Look(), c.look);
    // Ends this run so that the next case starts a new one and reads its own hour.
    Kill();
  }
}

TEST_F(DayNight, TheLKeySwitchesAndTwicePressedReturns) {
  OpenAt("2026-12-22 10:00:00");
  HoldKeyOneFrame(engine::Key::L);
  EXPECT_EQ(Look(), "night");
  HoldKeyOneFrame(engine::Key::L);
  EXPECT_EQ(Look(), "day");
}

TEST_F(DayNight, TypingAnLDoesNotSwitch) {
  OpenAt("2026-12-22 10:00:00");
  // A real keyboard delivers both the character and the key press, so both are fed. The focused
  // field must keep the press from reaching the day/night switch.
  world->Find("field")->GetComponent<engine::InputField>()->Focus();
  engine::Input::FeedText("l");
  HoldKeyOneFrame(engine::Key::L);
  EXPECT_EQ(Look(), "day");
}

// The shop light is lit only at night, and once hidden by day it stays dark for the visit.
TEST_F(DayNight, TheShopLightShinesOnlyAtNight) {
  OpenAt("2026-12-22 21:00:00");
  EXPECT_TRUE(world->Find("ShopLight"));
  Kill();
  OpenAt("2026-12-22 09:00:00");
  EXPECT_FALSE(world->Find("ShopLight"));
  // The look goes to night here, and the extra frame gives the shop light time to react; it must
  // still stay hidden.
  HoldKeyOneFrame(engine::Key::L);
  Frame();
  EXPECT_FALSE(world->Find("ShopLight"));
}

// The room lamp: the toggle's change event shows the lit lamp, as the room wires it.
class Lamp : public pettest::PetWorld {
 protected:
  void SetUp() override {
    PetWorld::SetUp();
    scene = [](engine::World& w) {
      engine::SceneObject& lit = w.CreateObject("lampObj");
      auto* glow = lit.AddComponent<engine::PointLight2D>();
      // Hidden from the start, so a test that finds the lamp knows that something lit it.
      lit.SetActive(false);
      engine::SceneObject& canvas = w.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      engine::SceneObject& switchObject = w.CreateObject("toggleLight", &canvas);
      // The switch is placed around the point (500, 500) that the tests press; moving it means
      // changing those points too.
      switchObject.AddComponent<engine::RectTransform>()->size = {100.0f, 100.0f};
      switchObject.transform().SetLocalPosition({500.0f, 500.0f});
      auto* toggle = switchObject.AddComponent<engine::Toggle>();
      toggle->onValueChanged.AddConfigured([lamp = lit.handle()](bool on) { lamp->SetActive(on); });
      auto* controller = w.CreateObject("LightController").AddComponent<LightController>();
      controller->lamp = engine::HandleTo(glow);
      controller->lampObj = lit.handle();
      controller->toggleLight = engine::HandleTo(toggle);
    };
  }
  engine::Toggle& Switch() { return *LightController::instance->toggleLight; }
  // Press and release each get a frame of their own, because the toggle changes on the release.
  void TapSwitch() {
    engine::Input::FeedPointerButton(0, true, {500.0f, 500.0f});
    Frame();
    engine::Input::FeedPointerButton(0, false, {500.0f, 500.0f});
    Frame();
  }
};

TEST_F(Lamp, WithoutAStoredStateTheLampStartsOff) {
  Open();
  Frame();
  EXPECT_FALSE(Switch().isOn());
  EXPECT_FALSE(world->Find("lampObj"));
  // The default of -1 tells a stored 0 from a missing key: the off state must have been written
  // although nobody touched the switch.
  EXPECT_EQ(Prefs::GetInt("LampOn", -1), 0);
}

TEST_F(Lamp, AStoredOnLampIsLitBeforeTheSceneStarts) {
  Prefs::SetInt("LampOn", 1);
  // No frame is run after Open on purpose: the stored state must already be in place when the
  // first frame begins.
  Open();
  EXPECT_TRUE(Switch().isOn()) << "the pet reads the switch in its first frame";
  EXPECT_TRUE(world->Find("lampObj"));
  EXPECT_TRUE(LightController::instance->lamp->enabled());
}

TEST_F(Lamp, SwitchingIsRememberedInTheFrameTheLampChanges) {
  Open();
  Frame();
  engine::Input::FeedPointerButton(0, true, {500.0f, 500.0f});
  Frame();
  // The press alone changes nothing, so the stored value is still 0; the lamp and the value both
  // change in the frame of the release.
  EXPECT_EQ(Prefs::GetInt("LampOn"), 0);
  engine::Input::FeedPointerButton(0, false, {500.0f, 500.0f});
  Frame();
  EXPECT_TRUE(world->Find("lampObj"));
  EXPECT_EQ(Prefs::GetInt("LampOn"), 1);
  TapSwitch();
  EXPECT_EQ(Prefs::GetInt("LampOn"), 0);
  // The lamp hidden by other means switches the toggle off with it.
  TapSwitch();
  // Hides the lamp without going through the toggle, which the tap before had switched on. One
  // frame later the toggle must be off and 0 stored again.
  world->Find("lampObj")->SetActive(false);
  Frame();
  EXPECT_FALSE(Switch().isOn());
  EXPECT_EQ(Prefs::GetInt("LampOn"), 0);
}

}  // namespace
