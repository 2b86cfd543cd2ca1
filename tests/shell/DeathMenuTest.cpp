/*
 * Exercises the end panel's quit, restart and closing sound inside a runner scene that holds
 * little more than the panel. The scene's builder wires the panel's callbacks and hands its handle
 * to the fixture, so the tests call the panel directly. Leaving through it is a chain of saving
 * the pet and then loading the selection, and the load takes effect in the next frame.
 */
#include <memory>
#include <vector>

#include "kit/AudioManager.h"
#include "pet/PetController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "shell/DeathMenu.h"
#include "shell/MusicClass.h"
#include "tests/shell/NavFixture.h"

namespace navtest {
namespace {

class DeathMenuTest : public NavFixture {
 protected:
  // The end panel of the runner, reached from the start menu through the selection.
  void SetUp() override {
    NavFixture::SetUp();
    // Registered before Enter, because the panel is made and its handle filled while the runner is
    // being built.
    extra["Runner"] = [this](engine::World& w) {
      auto* menu = w.CreateObject("theDeathScreen").AddComponent<DeathMenu>();
      menu->gameSelect = "Game Select";
      menu->restartRun = [this] { ++restarts; };
      panel = menu->self();
    };
    StartInTheSelection();
    Enter("Runner");
  }
  engine::Handle<DeathMenu> panel;
  int restarts = 0;
};

// The key is deleted first, so 321 can only come from the save made by QuitGame, which is there
// before another frame runs. A music time above 0.5 shows that the track played on, as a restarted
// one would be only about a frame in.
TEST_F(DeathMenuTest, QuitSavesThePetAndLeavesAtOnceWithoutClickOrMusicChange) {
  engine::AudioSource& music = *Music().source;
  Frames(30);
  engine::Prefs::DeleteKey("_money");
  Pet().money = 321;
  panel->QuitGame();
  EXPECT_EQ(engine::Prefs::GetInt("_money", -1), 321);
  EXPECT_FALSE(Sounds().soundEffects[0]->isPlaying());
  Frame();
  EXPECT_EQ(Active(), "Game Select");
  EXPECT_EQ(music.clip, gamesTrack);
  EXPECT_GT(music.time(), 0.5);
}

// The panel showing is the game's end: its sting, or the new-best one when the best score rose
// during the game just ended.
TEST_F(DeathMenuTest, ShowingThePanelSoundsTheEndOrANewBest) {
  // Thirty seconds of silence, long enough that a cue once started is still playing when it is
  // checked.
  auto quiet = std::make_shared<const engine::AudioClip>(
      "quiet", std::vector<float>(engine::AudioClip::kSampleRate * 30, 0.0f));
  AudioManager& sounds = Sounds();
  for (const char* cue : {"end", "best"}) {
    auto* source = sounds.gameObject().AddComponent<engine::AudioSource>();
    source->clip = quiet;
    sounds.cues.emplace_back(cue, engine::HandleTo(source));
  }
  // Cues are looked up by position: 0 is the end and 1 the new best, which holds as long as the
  // list was empty before the loop.
  auto playing = [&](int cue) { return sounds.cues[static_cast<size_t>(cue)].second->isPlaying(); };
  engine::Prefs::SetInt("HighScoreRun", 5);
  panel->bestKey = "HighScoreRun";
  panel->gameObject().SetActive(false);

  panel->gameObject().SetActive(true);
  EXPECT_TRUE(playing(0));
  EXPECT_FALSE(playing(1));

  panel->gameObject().SetActive(false);
  // The first cue would still be playing from the earlier showing, so it is stopped by hand before
  // the best rises from 5 to 9.
  sounds.cues[0].second->Stop();
  engine::Prefs::SetInt("HighScoreRun", 9);
  panel->gameObject().SetActive(true);
  EXPECT_FALSE(playing(0));
  EXPECT_TRUE(playing(1));
}

TEST_F(DeathMenuTest, RestartRunsTheRunnersResetAndNothingElse) {
  panel->RestartGame();
  EXPECT_EQ(restarts, 1);
  Frame();
  EXPECT_EQ(Active(), "Runner");

  // Without a callback the restart has to do nothing quietly, with no error line.
  panel->restartRun = nullptr;
  panel->RestartGame();
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The missing pet stops the quit before the scene change, so the runner stays active and the
// reason lands in the log as an error.
TEST_F(DeathMenuTest, QuitWithoutThePetStaysAndSaysWhy) {
  engine::Destroy(Pet().gameObject());
  Frame();
  world->Guard(panel.get(), "tap", [this] { panel->QuitGame(); });
  Frame();
  EXPECT_EQ(Active(), "Runner");
  EXPECT_TRUE(engine::Log::Contains("no PetController", engine::LogLevel::Error));
}

}  // namespace
}  // namespace navtest
