#include <map>
#include <memory>
#include <string>

#include "kit/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "shell/DeathMenu.h"
#include "shell/MusicClass.h"
#include "shell/PauseMenu.h"
#include "tests/shell/NavFixture.h"

namespace navtest {
namespace {

// What each clip now plays at, as the sources last told the mixer.
class LoudnessByClip : public engine::Mixer {
 public:
  void Play(engine::VoiceId voice, std::shared_ptr<const engine::AudioClip> clip,
            const engine::VoiceSettings& s) override {
    playing_[voice] = {clip->name(), s.volume};
  }
  void Stop(engine::VoiceId voice, float /*fadeSeconds*/) override { playing_.erase(voice); }
  void Adjust(engine::VoiceId voice, const engine::VoiceSettings& s) override {
    playing_[voice].volume = s.volume;
  }
  bool IsPlaying(engine::VoiceId voice) const override { return playing_.contains(voice); }
  double PlaybackSeconds(engine::VoiceId) const override { return 0.0; }

  // -1 when the clip does not play.
  float VolumeOf(const std::string& clip) const {
    for (const auto& [voice, sound] : playing_) {
      if (sound.clip == clip) return sound.volume;
    }
    return -1.0f;
  }

 private:
  struct Sound {
    std::string clip;
    float volume = 0.0f;
  };
  std::map<engine::VoiceId, Sound> playing_;
};

// Shows the end panel when its countdown runs out, from a routine as the timed games do.
class Countdown : public engine::Behaviour<Countdown> {
 public:
  engine::Handle<engine::SceneObject> endPanel;
  void Start() override { StartRoutine(RunOut()); }

 private:
  engine::Routine RunOut() {
    co_await engine::Wait(0.5);
    if (engine::SceneObject* panel = endPanel.get()) panel->SetActive(true);
  }
};

// A mini-game with a pause, its end panel and a countdown, entered from the selection with
// the games' music playing.
class PauseMenuTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    engine::Mixer::Install(&mixer);
    extra["Match3"] = [this](engine::World& w) {
      engine::SceneObject& end = w.CreateObject("theDeathScreen");
      auto* menu = end.AddComponent<DeathMenu>();
      menu->gameSelect = "Game Select";
      end.SetActive(false);
      auto* pause = w.CreateObject("PauseMenu").AddComponent<PauseMenu>();
      pause->deathMenu = menu->self();
      pause->pauseButton = w.CreateObject("PauseGame").handle();
      engine::SceneObject& panel = w.CreateObject("pausePanel");
      panel.SetActive(false);
      pause->panel = panel.handle();
      w.CreateObject("Countdown").AddComponent<Countdown>()->endPanel = end.handle();
      menuHandle = pause->self();
      endPanel = end.handle();
    };
    StartInTheSelection();
    Music().source->bus = engine::AudioBus::Music;
    engine::Mixer::SetBusGain(engine::AudioBus::Music, 0.8f);
    engine::Mixer::SetBusGain(engine::AudioBus::Effects, 0.5f);
    Enter("Match3");
    Frame();
  }
  void TearDown() override {
    NavFixture::TearDown();
    engine::Mixer::SetBusGain(engine::AudioBus::Music, 1.0f);
    engine::Mixer::SetBusGain(engine::AudioBus::Effects, 1.0f);
    engine::Mixer::Install(nullptr);
  }

  PauseMenu& Menu() { return *menuHandle; }
  bool ButtonShown() { return Menu().pauseButton->activeSelf(); }

  LoudnessByClip mixer;
  engine::Handle<PauseMenu> menuHandle;
  engine::Handle<engine::SceneObject> endPanel;
};

TEST_F(PauseMenuTest, TheEndPanelTakesThePauseButtonAwayInTheFrameItComes) {
  ASSERT_TRUE(ButtonShown());
  int frames = 0;
  while (!endPanel->activeSelf() && frames++ < 60) Frame();
  ASSERT_TRUE(endPanel->activeSelf());
  EXPECT_FALSE(ButtonShown());
  Menu().Pause();
  EXPECT_FALSE(engine::GamePaused());
}

// The music and a long effect go quiet while paused, and come back at the player's volumes
// on "Resume" and when the game is left from the pause.
TEST_F(PauseMenuTest, PausingQuietsTheMusicAndTheEffectsUntilTheGameGoesOn) {
  Sounds().PlaySFX(1);
  Frame();
  ASSERT_FLOAT_EQ(mixer.VolumeOf("games"), 0.8f);
  ASSERT_FLOAT_EQ(mixer.VolumeOf("long1"), 0.5f);

  Menu().Pause();
  Frame();
  EXPECT_FLOAT_EQ(mixer.VolumeOf("games"), 0.0f);
  EXPECT_FLOAT_EQ(mixer.VolumeOf("long1"), 0.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(mixer.VolumeOf("games"), 0.0f);

  Menu().Resume();
  Frame();
  EXPECT_FLOAT_EQ(mixer.VolumeOf("games"), 0.8f);
  EXPECT_FLOAT_EQ(mixer.VolumeOf("long1"), 0.5f);

  Menu().Pause();
  Frame();
  Menu().Quit();
  Frames(2);
  EXPECT_EQ(Active(), "Game Select");
  EXPECT_FALSE(engine::GamePaused());
  EXPECT_FLOAT_EQ(mixer.VolumeOf("games"), 0.8f);
}

}  // namespace
}  // namespace navtest
