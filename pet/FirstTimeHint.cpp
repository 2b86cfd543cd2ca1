/*
 * Decides each frame whether a hint is visible, from the player's settings, the mourning state and
 * an optional condition.
 */
#include "pet/FirstTimeHint.h"

#include "pet/RIPController.h"
#include "platform/store/Settings.h"

void hints::Done(const char* id) { engine::Settings::Current().MarkHintDone(id); }

void FirstTimeHint::Update() {
  engine::SceneObject* shown = hint.get();
  if (!shown) return;
  const bool done = engine::Settings::Current().HintDone(hintId);
  const bool show = !done && !RIPController::Mourning() && (!when || when());
  // Switched only on a change, not set again every frame.
  if (shown->activeSelf() != show) shown->SetActive(show);
  // Once learnt it stays learnt: nothing left to watch.
  if (done) SetEnabled(false);
}
