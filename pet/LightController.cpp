/*
 * Awake restores the lamp and its switch from the store; each Update then carries the lit lamp's
 * visibility back into both store and switch.
 */
#include "pet/LightController.h"

#include "platform/store/Prefs.h"

namespace {
constexpr const char* kLampKey = "LampOn";
}

void LightController::Awake() {
  instance = self();
  const bool on = engine::Prefs::GetInt(kLampKey) == 1;
  if (engine::PointLight2D* light = lamp.get()) light->SetEnabled(on);
  if (engine::Toggle* toggle = toggleLight.get()) toggle->SetIsOn(on);
}

void LightController::Update() {
  const engine::SceneObject* lit = lampObj.get();
  if (!lit) return;
  Remember(lit->activeSelf());
}

void LightController::Remember(bool on) {
  // Only a change is written: the store commits every frame that writes.
  const int value = on ? 1 : 0;
  // The default -1 matches neither state, so a missing key is written even when the lamp is off.
  if (engine::Prefs::GetInt(kLampKey, -1) != value) engine::Prefs::SetInt(kLampKey, value);
  if (engine::Toggle* toggle = toggleLight.get()) toggle->SetIsOn(on);
}
