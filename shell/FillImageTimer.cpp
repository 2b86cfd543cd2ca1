#include "shell/FillImageTimer.h"

#include <string>

void FillImageTimer::Awake() { instance = self(); }

void FillImageTimer::Start() { Init(); }

void FillImageTimer::Init() {
  ShowTime();
  if (minutes >= 1) totalSeconds += minutes * 60;
  if (sec >= 1) totalSeconds += sec;
  TOTAL_SECONDS = totalSeconds;
  StartRoutine(second());
}

engine::Routine FillImageTimer::second() {
  for (;;) {
    co_await engine::Wait(1.0);
    if (sec > 0) --sec;
    // The borrowed minute shows as 60 seconds, not 0.
    if (sec == 0 && minutes != 0) {
      --minutes;
      sec = 60;
    }
    ShowTime();
    fillLoading();
  }
}

void FillImageTimer::fillLoading() {
  --totalSeconds;
  // A countdown that started at 0:0 has nothing to drain: it is empty from the first tick.
  const float fill = TOTAL_SECONDS > 0
                         ? static_cast<float>(totalSeconds) / static_cast<float>(TOTAL_SECONDS)
                         : 0.0f;
  if (engine::Image* image = loading.get()) image->SetFillAmount(fill);
}

void FillImageTimer::ShowTime() {
  if (engine::Text* text = timeText.get()) {
    text->text = std::to_string(minutes) + ":" + std::to_string(sec);
  }
}
