#include "pet/FillBowl.h"

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "pet/FirstTimeHint.h"
#include "pet/TapQuery.h"
#include "platform/core/SceneObject.h"
#include "platform/store/Prefs.h"

void FillBowl::Awake() {
  instance = self();
  theSR = engine::HandleTo(GetComponent<engine::SpriteRenderer>());
  if (engine::SpriteRenderer* sr = theSR.get()) {
    sr->sprite = engine::Prefs::GetInt("FullBowl") == 1 ? bowlWater : bowl;
  }
}

void FillBowl::EmptyBowl() {
  if (engine::SpriteRenderer* sr = theSR.get()) sr->sprite = bowl;
}

void FillBowl::Update() {
  engine::SpriteRenderer* sr = theSR.get();
  if (!sr || !(sr->sprite == bowl)) return;
  engine::Collider* hit = TappedCollider();
  if (!hit || !hit->gameObject().CompareTag("Bowl")) return;
  PlaySound(RoomSounds::kBowlFilled);
  sr->sprite = bowlWater;
  engine::Prefs::SetInt("FullBowl", 1);
  hints::Done(hints::kBowl);
}
