#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/store/PreferencesStore.h"
#include "tests/support/HeadlessTest.h"

class AudioManager;
class MusicClass;
class PetController;
class ShopController;

namespace navtest {

// The game's nine scene names, in the build's order, as every navigation is configured.
inline const char* const kScenes[] = {"Start Menu", "Main Scene", "Food Shop",
                                      "Pet Shop",   "Clinic",     "Game Select",
                                      "Match3",     "Runner",     "Memory"};

// A clip of silence lasting `seconds` at pitch 1.
std::shared_ptr<const engine::AudioClip> Clip(const char* name, double seconds);

// A headless game over the nine scenes, an empty in-memory store, a settable local clock at
// 2026-12-22 08:30:00, the silent mixer, a fixed seed and frames of 1/60 s.
//
// Every scene holds the pet life (pet, game clock), the navigation "ShopController" configured
// with the nine names, and a sound-effect player "AudioManager" whose entries 0..2 are the
// click (`clickClip`, 0.25 s unless a test changes it) and two 30-second effects. The start
// menu also holds the music player "MusicClass" with the two tracks `roomTrack` and
// `gamesTrack`. A test adds to a scene through `extra[name]`, or leaves parts out with the
// `with...` switches before StartGame.
class NavFixture : public HeadlessTest {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Makes the world (quitting the one before, if any) and creates the scene `first`, by
  // default the start menu.
  void StartGame(const std::string& first = "Start Menu");
  // Quits as the app does and starts it again on the same store.
  void Restart();
  void Frame() { world->Frame(kFrameSeconds); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Loads a scene as game code does and runs the frame that loads it.
  void Enter(const std::string& scene);
  // Starts the game and walks from the start menu through the room to the mini-game
  // selection as the buttons do, so the games' track plays.
  void StartInTheSelection();

  const std::string& Active() const;
  ShopController& Nav() const;
  AudioManager& Sounds() const;
  PetController& Pet() const;
  MusicClass& Music() const;
  int MusicPlayers() const;

  std::shared_ptr<const engine::AudioClip> clickClip = Clip("click", 0.25);
  std::shared_ptr<const engine::AudioClip> roomTrack = Clip("room", 20.0);
  std::shared_ptr<const engine::AudioClip> gamesTrack = Clip("games", 20.0);
  bool withPet = true;
  bool withSounds = true;
  bool withMusic = true;
  std::map<std::string, std::function<void(engine::World&)>> extra;

  std::unique_ptr<engine::PreferencesStore> store;
  std::unique_ptr<engine::World> world;

 private:
  void BuildScene(engine::World& w, const std::string& name);
};

}  // namespace navtest
