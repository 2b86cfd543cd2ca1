/*
 * Ends and restarts runs by switching the pet and the end panel and clearing the world. Start
 * records the positions that Reset returns to, so it has to run before the first Reset.
 */
#include "runner/GameManager.h"

#include <cassert>

#include "pet/PetController.h"
#include "platform/core/World.h"
#include "platform/services/ObjectPool.h"

void GameManager::Awake() { instance = self(); }

void GameManager::Start() {
  assert(platformGenerator && littleDog && "GameManager: set platformGenerator and littleDog");
  platformStartPoint = platformGenerator->transform().position();
  dogStartPoint = littleDog->transform().position();
  ShowDeathScreen(false);
}

void GameManager::RestartGame() {
  littleDog->gameObject().SetActive(false);
  if (auto* shared = instance.get()) shared->ShowDeathScreen(true);
}

void GameManager::Reset() {
  ShowDeathScreen(false);
  if (auto* pet = PetController::instance.get()) pet->Play();

  // Handles are gathered first and despawned in a second pass, so the search is over before any
  // object changes.
  platformList.clear();
  for (PlatformDestroyer* piece : gameObject().world().FindObjectsOfType<PlatformDestroyer>()) {
    platformList.push_back(piece->self());
  }
  for (const auto& piece : platformList) engine::ObjectPool::Shared().Despawn(piece->gameObject());

  littleDog->transform().SetPosition(dogStartPoint);
  platformGenerator->transform().SetPosition(platformStartPoint);
  // Shown last, once the pet and the generator are back at their starts.
  littleDog->gameObject().SetActive(true);
}

void GameManager::ShowDeathScreen(bool shown) {
  // The end panel is optional; without one, only the pet's visibility changes.
  if (theDeathScreen) theDeathScreen->gameObject().SetActive(shown);
}
