/*
 * The stored "Poop" flag carries the mess between visits to the room: Start reads it to hide the
 * template or place a copy, and a tap in Update destroys the tapped object and clears the flag.
 * Spawning leaves the flag alone. GoPoop works on the pet's bathroom level, not on the flag or on
 * a poop already lying there.
 */
#include "pet/PoopController.h"

#include "kit/PlaySound.h"
#include "kit/SceneSounds.h"
#include "pet/FirstTimeHint.h"
#include "pet/FloatingNote.h"
#include "pet/PetController.h"
#include "pet/RIPController.h"
#include "pet/TapQuery.h"
#include "platform/core/Engine.h"
#include "platform/services/ObjectPool.h"
#include "platform/store/Prefs.h"

namespace {
// A pet whose bathroom level is this high or more does not need to go.
constexpr int kNoNeedBathroom = 80;
}  // namespace

void PoopController::Awake() {
  instance = self();
  if (engine::SceneObject* tmpl = poop.get()) engine::KeepAcrossLoads(*tmpl);
}

void PoopController::Start() {
  engine::SceneObject* tmpl = poop.get();
  if (!tmpl) return;
  if (engine::Prefs::GetInt("Poop") == 0) {
    tmpl->SetActive(false);
  } else {
    SpawnPoop();
  }
}

void PoopController::SpawnPoop() {
  engine::SceneObject* tmpl = poop.get();
  if (!tmpl) return;
  const engine::SceneObject* at = poopLocation.get();
  // Without a location object the copy lands where the template itself stands.
  const engine::Vec2 position = at ? at->transform().position() : tmpl->transform().position();
  engine::ObjectPool::Shared().Spawn(*tmpl, position, tmpl->transform().rotation());
}

void PoopController::Update() {
  engine::Collider* hit = TappedCollider();
  if (!hit || !hit->gameObject().CompareTag("poop")) return;
  PlaySound(RoomSounds::kCheered);
  engine::Destroy(hit->gameObject());
  engine::Prefs::SetInt("Poop", 0);
  hints::Done(hints::kPoop);
}

void PoopController::GoPoop() {
  PetController* pet = PetController::instance.get();
  if (!pet || RIPController::Mourning()) return;
  // A level of 79 goes and ends at 100; 80 is refused and returns before anything is changed or
  // saved.
  if (pet->_bathroom >= kNoNeedBathroom) {
    PlayRefusalSound();
    FloatingNote::Refuse("Not yet");
    return;
  }
  if (engine::Animator* anim = theAnim.get()) anim->SetTrigger("Fade");
  PlaySound(RoomSounds::kToilet);
  pet->_bathroom = 100;
  pet->SavePet();
}
