#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/GlobalLight2D.h"
#include "platform/view/SpriteRenderer.h"

// Day or night, chosen from the device's local hour when the scene starts: day from 07:00 to
// 19:59, night otherwise. The look is not revised while the scene runs. The L key switches it
// by hand, except while the player is typing into a text field (a name with an "l" in it).
class GlobalLightController : public engine::Behaviour<GlobalLightController> {
 public:
  static inline engine::Handle<GlobalLightController> instance;

  static constexpr int kFirstDayHour = 7;
  static constexpr int kFirstNightHour = 20;
  static constexpr float kDayIntensity = 1.0f;
  static constexpr float kNightIntensity = 0.2f;

  engine::Handle<engine::GlobalLight2D> globalLight;
  // True while the scene shows night.
  bool night = false;
  engine::Handle<engine::SpriteRenderer> nightBackground;
  engine::Handle<engine::SpriteRenderer> dayBackground;
  // Shown only at night.
  engine::Handle<engine::SceneObject> stars;

  void DayNightCycle();
  void ChangeToDay();
  void ChangeToNight();

  void Awake() override;
  void Start() override;
  void Update() override;
};
