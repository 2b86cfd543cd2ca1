#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/store/PreferencesStore.h"
#include "tests/support/HeadlessTest.h"

// A clean headless world over three scenes whose contents each test chooses, an empty
// in-memory store, fresh recording services, a manual clock at 2026-12-22 08:30:00 and frames
// of 1/60 s. Scenes: 0 "Main Scene", 1 "Game Select", 2 "Match3".
class ExtrasFixture : public HeadlessTest {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  void SetUp() override {
    HeadlessTest::SetUp();
    store = engine::PreferencesStore::OpenInMemory();
    store->MakeCurrent();
  }
  void TearDown() override {
    if (world && world->running()) world->Shutdown();
    world.reset();
    HeadlessTest::TearDown();
  }

  // Makes the world and creates scene 0.
  void StartGame() {
    auto build = [](const std::function<void(engine::World&)>* fill) {
      return [fill](engine::World& w) {
        if (*fill) (*fill)(w);
      };
    };
    world = std::make_unique<engine::World>(engine::SceneList{
        {"Main Scene", build(&mainScene)},
        {"Game Select", build(&gameSelect)},
        {"Match3", build(&match3)},
    });
    world->AddSubsystem(store.get());
    world->StartGame();
  }
  // Quits as the app does (OnAppQuit, then every object goes), and starts it again on the same
  // store.
  void Restart() {
    world->Shutdown();
    world.reset();
    StartGame();
  }

  void Frame() { world->Frame(kFrameSeconds); }
  void Run(double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += kFrameSeconds) Frame();
  }
  // Loads a scene as game code does and runs the frame that loads it.
  void Enter(const std::string& scene) {
    world->LoadScene(scene);
    Frame();
  }

  std::function<void(engine::World&)> mainScene;
  std::function<void(engine::World&)> gameSelect;
  std::function<void(engine::World&)> match3;
  std::unique_ptr<engine::PreferencesStore> store;
  std::unique_ptr<engine::World> world;
};
