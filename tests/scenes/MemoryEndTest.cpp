#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "app/GameApp.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/view/Text.h"
#include "scenes/GameScenes.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kStepSeconds = 1.0f / 60.0f;

std::string TimeShown() {
  const engine::SceneObject* time = engine::Find("timeText");
  return time ? time->GetComponent<engine::Text>()->text : "";
}

// The memory game ends in the very frame in which its countdown first reads 0:0: no pair can
// be turned once the clock shows the time is up.
TEST(MemoryEnd, TheEndPanelShowsInTheFrameTheCountdownReadsZero) {
  const engine::testing::TempDir folder("petgame-memory-end");
  engine::Log::SetEcho(false);
  GameApp app({.dataDir = folder.path(), .seed = 7, .seeded = true, .headless = true},
              GameScenes());
  engine::Prefs::SetInt("PetSelected", 0);
  app.CommitStore();
  app.Start();
  engine::LoadScene("Memory");
  app.Frame(kStepSeconds);
  int frames = 0;
  while (TimeShown() != "0:0" && frames < 200 * 60) {
    EXPECT_FALSE(engine::Find("theDeathScreen")) << "ended early, at " << TimeShown();
    app.Frame(kStepSeconds);
    ++frames;
  }
  ASSERT_EQ(TimeShown(), "0:0");
  EXPECT_TRUE(engine::Find("theDeathScreen"));
  app.Quit();
  engine::Log::SetEcho(true);
}

}  // namespace
