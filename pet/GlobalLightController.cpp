/*
 * Switches the scene between day and night as a whole: the light's intensity, the two backgrounds
 * and the stars. The clock is read once, at start; after that the L key flips whichever state is
 * showing, using the flag that both changes keep up to date.
 */
#include "pet/GlobalLightController.h"

#include "platform/services/Clock.h"
#include "platform/view/Input.h"
#include "platform/view/InputField.h"

namespace {
void Show(const engine::Handle<engine::SpriteRenderer>& background, bool shown) {
  if (engine::SpriteRenderer* r = background.get()) r->gameObject().SetActive(shown);
}
}  // namespace

void GlobalLightController::Awake() { instance = self(); }

void GlobalLightController::Start() { DayNightCycle(); }

void GlobalLightController::Update() {
  // While an input field has the focus, L is a letter being typed and must not switch the light.
  if (!engine::Input::GetKeyDown(engine::Key::L) || engine::InputField::focused()) return;
  if (night) {
    ChangeToDay();
  } else {
    ChangeToNight();
  }
}

void GlobalLightController::DayNightCycle() {
  const int hour = engine::Clock::Now().hour;
  // The first night hour already counts as night. Night is whatever falls outside the day range,
  // so it can run across midnight.
  if (hour >= kFirstDayHour && hour < kFirstNightHour) {
    ChangeToDay();
  } else {
    ChangeToNight();
  }
}

void GlobalLightController::ChangeToDay() {
  night = false;
  if (engine::GlobalLight2D* light = globalLight.get()) light->intensity = kDayIntensity;
  Show(dayBackground, true);
  Show(nightBackground, false);
  if (engine::SceneObject* s = stars.get()) s->SetActive(false);
}

void GlobalLightController::ChangeToNight() {
  night = true;
  if (engine::GlobalLight2D* light = globalLight.get()) light->intensity = kNightIntensity;
  Show(nightBackground, true);
  Show(dayBackground, false);
  if (engine::SceneObject* s = stars.get()) s->SetActive(true);
}
