#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

// Shows a full-screen ad now and then, and only in the mini-game selection.
//
// `timer` counts down in game time in every scene once the controller exists, and is written
// to "AdTimer" every frame so it carries over to the next run of the app (90 s on the very
// first run). An ad is shown in the first frame in which the timer is at 0 or below, the ad
// service has one ready and the active scene is "Game Select"; the timer then starts again from
// 80 s. It is never reset by entering or leaving the selection, so a timer that ran out in the
// room shows an ad the moment the player enters the selection.
//
// One lives for the whole run: the first one made keeps its object across scene loads, and a
// later one (its scene entered again, as the start menu is after every death) removes itself
// before it starts, so ads and writes of "AdTimer" are never doubled and the living timer is
// kept. Placed by AddAdsController in scenes/ShellExtrasKit.h.
class AdsController : public engine::Behaviour<AdsController> {
 public:
  static inline engine::Handle<AdsController> instance;

  // The ad service's identifier of this game.
  static constexpr const char* kGameId = "5417263";
  static constexpr const char* kTimerKey = "AdTimer";
  static constexpr const char* kAdScene = "Game Select";
  // Seconds of counted time before the first ad of a fresh install, and between two ads.
  static constexpr float kFirstAdSeconds = 90.0f;
  static constexpr float kBetweenAdsSeconds = 80.0f;

  // Read-only: the identifier handed to the ad service.
  const std::string video_id = kGameId;
  // Seconds left before an ad may show; falls below 0 while the player is elsewhere.
  float timer = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowAd();
};
