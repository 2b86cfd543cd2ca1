/*
 * Treats the bowl's current sprite as its state: a tap fills it only while the empty look is
 * showing, and filling is also written to the store.
 */
#include "pet/FillBowl.h"

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "pet/FirstTimeHint.h"
#include "pet/TapQuery.h"
#include "platform/store/Prefs.h"

void FillBowl::Awake() {
  instance = self();
  theSR = engine::HandleTo(GetComponent<engine::SpriteRenderer>());
  Show(engine::Prefs::GetInt("FullBowl") == 1 ? bowlWater : bowl);
}

void FillBowl::EmptyBowl() { Show(bowl); }

void FillBowl::Show(const engine::Sprite& look) {
  engine::SpriteRenderer* sr = theSR.get();
  if (!sr) return;
  sr->sprite = look;
  if (engine::SceneObject* shown = water.get()) shown->SetActive(look == bowlWater);
}

void FillBowl::Update() {
  engine::SpriteRenderer* sr = theSR.get();
  // On a full bowl this returns before the tap is looked at, so there is no second sound or store
  // write.
  if (!sr || !(sr->sprite == bowl)) return;
  engine::Collider* hit = TappedCollider();
  if (!hit || !hit->gameObject().CompareTag("Bowl")) return;
  PlaySound(RoomSounds::kBowlFilled);
  Show(bowlWater);
  engine::Prefs::SetInt("FullBowl", 1);
  hints::Done(hints::kBowl);
}
