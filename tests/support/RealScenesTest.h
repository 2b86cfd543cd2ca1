#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "scenes/GameScenes.h"
#include "tests/support/TempDir.h"

// The real scene list played headless on a fresh data folder, a pet of the dog kind adopted.
// A derived fixture gives the pet more (coins, say) in Adopt, before the store is committed.
class RealScenesTest : public ::testing::Test {
 protected:
  static constexpr float kStepSeconds = 1.0f / 60.0f;

  void SetUp() override {
    engine::Log::SetEcho(false);
    app = std::make_unique<GameApp>(
        AppOptions{.dataDir = folder.path(), .seed = 7, .seeded = true, .headless = true},
        GameScenes());
    engine::Prefs::SetInt("PetSelected", 0);
    Adopt();
    app->CommitStore();
    app->Start();
  }
  void TearDown() override {
    app->Quit();
    engine::Log::SetEcho(true);
  }
  virtual void Adopt() {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame(kStepSeconds);
  }

  engine::testing::TempDir folder{"petgame-real-scenes"};
  std::unique_ptr<GameApp> app;
};
