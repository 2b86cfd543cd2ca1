#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "app/GameApp.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "scenes/GameScenes.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kFramesPerScene = 10 * 60;

// A folder of this run's own, so two runs of the test at once never share a save.
std::string FreshFolder(const std::string& leaf) {
  static const engine::testing::TempDir root("petgame-smoke");
  return root / leaf;
}

std::string ErrorLines() {
  std::string all;
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (line.level == engine::LogLevel::Error) all += line.text + "\n";
  }
  return all;
}

// Each scene entered by an adopted dog, by an adopted cat and before any adoption, played for
// ten seconds of game time: any error line is a fault.
TEST(Smoke, EverySceneOfTheListPlaysWithoutAnErrorLine) {
  const engine::SceneList scenes = GameScenes();
  ASSERT_FALSE(scenes.empty());
  for (const std::string kind : {"PetSelected", "CatSelected", ""}) {
    for (const engine::SceneDef& scene : scenes) {
      SCOPED_TRACE((kind.empty() ? "nothing adopted" : kind) + " in " + scene.name);
      engine::Log::SetEcho(false);
      engine::Log::Clear();
      GameApp app({.dataDir = FreshFolder(scene.name + (kind.empty() ? "None" : kind)),
                   .seed = 7,
                   .seeded = true,
                   .headless = true},
                  GameScenes());
      if (!kind.empty()) engine::Prefs::SetInt(kind, 0);
      app.CommitStore();
      app.Start();
      engine::LoadScene(scene.name);
      for (int i = 0; i < kFramesPerScene && app.running(); ++i) app.Frame(kStepSeconds);
      // An adopted animal is forwarded from the start menu to its room.
      const bool forwarded = scene.name == "Start Menu" && !kind.empty();
      const std::string expected = forwarded ? "Main Scene" : scene.name;
      EXPECT_EQ(engine::ActiveScene().name, expected);
      EXPECT_EQ(engine::Log::ErrorCount(), 0) << ErrorLines();
      app.Quit();
    }
  }
}

}  // namespace
