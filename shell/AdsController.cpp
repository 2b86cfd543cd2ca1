/*
 * Counts a stored timer down each frame and shows an ad once it has run out.
 */
#include "shell/AdsController.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "platform/store/Prefs.h"
#include "shell/KeepFirst.h"

void AdsController::Awake() { KeepFirst(instance, *this); }

void AdsController::Start() {
  engine::Services::ads().Initialise(video_id, false);
  // A stored value of zero or less is valid and means an ad is due, so only a missing key selects
  // the first wait.
  timer = engine::Prefs::HasKey(kTimerKey) ? engine::Prefs::GetFloat(kTimerKey) : kFirstAdSeconds;
}

void AdsController::Update() {
  timer -= engine::Time::delta();
  engine::Prefs::SetFloat(kTimerKey, timer);
  ShowAd();
}

void AdsController::ShowAd() {
  engine::AdService& ads = engine::Services::ads();
  if (ads.IsReady() && timer <= 0.0f && engine::ActiveScene().name == kAdScene) {
    ads.Show();
    timer = kBetweenAdsSeconds;
  }
}
