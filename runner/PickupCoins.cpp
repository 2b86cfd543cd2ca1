#include "runner/PickupCoins.h"

#include "pet/PetController.h"
#include "platform/services/ObjectPool.h"
#include "runner/PlayPetController.h"
#include "runner/RunnerSounds.h"

void PickupCoins::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  runner::PlayCoinSound();
  if (auto* pet = PetController::instance.get()) pet->AddMoney(coinsToGive);
  if (auto* runnerPet = PlayPetController::instance.get()) {
    runnerPet->score += coinsToGive;
    runnerPet->ShowScore();
  }
  // Handed back rather than only hidden, so collected coins are reused instead of piling up.
  engine::ObjectPool::Shared().Despawn(gameObject());
}
