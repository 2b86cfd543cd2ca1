/*
 * These tests drive AudioSource components through a World that advances by fixed
 * sixtieth-of-a-second frames, so durations can be checked by counting frames instead of waiting.
 * A test typically makes an object with a source and a half-second clip, runs a frame, calls Play,
 * and then compares the source's playing state and clip position with the frames run since. The
 * mixer behind the sources is shared through static Mixer calls; one test swaps it for a recorder
 * to read the volumes sent to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Half a second of a quiet tone-like signal: 30 frames at 60 frames a second.
std::shared_ptr<const AudioClip> HalfSecondClip() {
  return std::make_shared<const AudioClip>("half",
                                           std::vector<float>(AudioClip::kSampleRate / 2, 0.1f));
}

// Log, Random and Mixer are reached through static calls and outlive a test, so SetUp puts them in
// a known state before the world is built.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    Random::Seed(3);
    Mixer::Install(nullptr);
    world.emplace();
    world->StartGame();
  }
  void TearDown() override {
    world.reset();
    Log::SetEcho(true);
  }

  // The reference is good only while the object lives: destroying the object or resetting the
  // world ends it.
  AudioSource& MakeSource(const char* name = "Speaker") {
    SceneObject& o = world->CreateObject(name);
    AudioSource* source = o.AddComponent<AudioSource>();
    source->clip = HalfSecondClip();
    return *source;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Frame(kFrameSeconds);
  }
  // Frames run until the source falls silent, or `limit`.
  int FramesUntilSilent(const AudioSource& source, int limit = 1000) {
    // A source that never stops returns the limit, so the caller's expectation fails instead of
    // the test hanging.
    int frames = 0;
    while (source.isPlaying() && frames < limit) {
      world->Frame(kFrameSeconds);
      ++frames;
    }
    return frames;
  }
  // Relies on Install(nullptr) in SetUp leaving a SilentMixer current; with another mixer
  // installed, the reference cast throws std::bad_cast.
  SilentMixer& silent() { return dynamic_cast<SilentMixer&>(Mixer::Current()); }

  std::optional<World> world;
};

TEST_F(AudioSourceTest, PlayingTimeIsTheClipLengthOverPitchInGameTime) {
  struct Case {
    float pitch;
    int frames;
  };
  for (Case c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource& source = MakeSource();
    source.pitch = c.pitch;
    Frames(1);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Frames(6);
    // Six frames are 0.1 s of game time, but time() is the position in the clip, so pitch 2 gives
    // 0.2.
    EXPECT_NEAR(source.time(), 0.1 * c.pitch, 1e-4);
    // The six frames already run are added back: at pitch 2, 0.5 s of clip lasts 0.25 s, which is
    // 6 + 9 = 15 frames.
    EXPECT_EQ(6 + FramesUntilSilent(source), c.frames);
    EXPECT_EQ(source.time(), 0.0);
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioSourceTest, PitchChangedWhilePlayingSpeedsUpTheRest) {
  AudioSource& source = MakeSource();
  Frames(1);
  source.Play();
  Frames(15);
  // Fifteen frames have used 0.25 s of clip. At pitch 2 the other 0.25 s lasts 0.125 s, or 7.5
  // frames, so silence is first seen after the eighth.
  source.pitch = 2.0f;
  // The remaining quarter second of clip takes an eighth of a second, counted from the end of
  // the frame that changed it.
  EXPECT_EQ(FramesUntilSilent(source), 8);
}

TEST_F(AudioSourceTest, StopThenPlayRestartsFromTheBeginning) {
  AudioSource& source = MakeSource();
  Frames(1);
  source.Play();
  Frames(12);
  EXPECT_GT(source.time(), 0.15);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0);
  Frames(3);
  source.Play();
  EXPECT_EQ(source.time(), 0.0);
  // Only ten frames of this pass remain, so the count of 30 below can come only from a restart.
  Frames(20);
  // Play while playing starts over too: the full half second again.
  source.Play();
  EXPECT_EQ(source.time(), 0.0);
  EXPECT_EQ(FramesUntilSilent(source), 30);
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingUntilStopped) {
  AudioSource& source = MakeSource();
  source.loop = true;
  Frames(1);
  source.Play();
  // A hundred frames are about 1.667 s: three whole passes of 0.5 s and 0.167 s of a fourth.
  Frames(100);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_LT(source.time(), source.clip->length());
  EXPECT_NEAR(source.time(), std::fmod(100 * kFrameSeconds, 0.5), 1e-3);
  // Turning the loop off lets the current pass finish.
  source.loop = false;
  Frames(1);
  // About 19 frames of the pass are left here. The bound is one whole pass, and a source still
  // looping would return 1000.
  EXPECT_LE(FramesUntilSilent(source), 30);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, HidingDisablingOrDestroyingStopsTheSound) {
  enum class How { Hide, HideParent, Disable, Destroy };
  for (How how : {How::Hide, How::HideParent, How::Disable, How::Destroy}) {
    SCOPED_TRACE(static_cast<int>(how));
    SceneObject& parent = world->CreateObject("Room");
    AudioSource& source = MakeSource();
    source.transform().SetParent(&parent);
    // Looping rules out the clip simply ending, so silence must come from the switch below.
    source.loop = true;
    Frames(1);
    source.Play();
    Frames(2);
    // Destroying the parent takes the source with it, so later checks go through a handle that can
    // be tested first; the plain reference would dangle.
    Handle<AudioSource> handle = source.self();
    switch (how) {
      case How::Hide: source.gameObject().SetActive(false); break;
      case How::HideParent: parent.SetActive(false); break;
      case How::Disable: source.SetEnabled(false); break;
      case How::Destroy: Destroy(parent); break;
    }
    Frames(1);
    if (handle) {
      EXPECT_FALSE(handle->isPlaying());
    }
    // Asks the mixer as well as the component: the voice itself must be gone, also when no
    // component is left to ask.
    EXPECT_EQ(silent().voiceCount(), 0);
    if (how != How::Destroy) Destroy(parent);
    Frames(1);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheScene) {
  world.reset();
  // The flag is set after AddComponent has returned, so playback must begin later than that, yet
  // before StartGame returns, as no frame is run before the first check.
  world.emplace(SceneList{{"Room", [](World& w) {
                             SceneObject& o = w.CreateObject("Music");
                             AudioSource* music = o.AddComponent<AudioSource>();
                             music->clip = HalfSecondClip();
                             music->loop = true;
                             music->playOnAwake = true;
                           }}});
  world->StartGame();
  AudioSource* music = world->FindObjectOfType<AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  // One second is two lengths of the clip, so only a looping source is still playing.
  Frames(60);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, ACopyHasAVoiceOfItsOwn) {
  AudioSource& original = MakeSource();
  Frames(1);
  original.Play();
  Frames(10);
  SceneObject& copyObject = Instantiate(original.gameObject(), Vec2{}, 0.0f);
  AudioSource* copy = copyObject.GetComponent<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip, original.clip);
  EXPECT_FALSE(copy->isPlaying());
  copy->Play();
  // Had the copy taken over the original's voice, this Stop would silence the original, which is
  // only 10 frames into its 30.
  copy->Stop();
  EXPECT_TRUE(original.isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipOrOnAHiddenObjectLogsAndStaysSilent) {
  AudioSource& empty = MakeSource("Empty");
  empty.clip = nullptr;
  empty.Play();
  EXPECT_FALSE(empty.isPlaying());
  EXPECT_TRUE(Log::Contains("\"Empty\" has no clip", LogLevel::Error));

  AudioSource& hidden = MakeSource("Hidden");
  hidden.gameObject().SetActive(false);
  hidden.Play();
  EXPECT_FALSE(hidden.isPlaying());
  EXPECT_TRUE(Log::Contains("hidden or disabled \"Hidden\"", LogLevel::Error));
  EXPECT_EQ(Log::ErrorCount(), 2);
}

// What each voice was last told to play at.
class VolumeRecorder : public Mixer {
 public:
  // An entry in the map stands for a sounding voice: Play and Adjust write it, Stop erases it at
  // once whatever the fade, and IsPlaying looks it up. A voice here never ends by itself.
  void Play(VoiceId voice, std::shared_ptr<const AudioClip>, const VoiceSettings& s) override {
    volumes[voice] = s.volume;
  }
  void Stop(VoiceId voice, float /*fadeSeconds*/) override { volumes.erase(voice); }
  void Adjust(VoiceId voice, const VoiceSettings& s) override { volumes[voice] = s.volume; }
  bool IsPlaying(VoiceId voice) const override { return volumes.contains(voice); }
  double PlaybackSeconds(VoiceId) const override { return 0.0; }
  std::map<VoiceId, float> volumes;
};

// The player's music volume reaches the music only, and reaches it while it plays.
TEST_F(AudioSourceTest, ABusGainScalesTheSourcesOnThatBusOnly) {
  VolumeRecorder recorder;
  Mixer::Install(&recorder);
  AudioSource& music = MakeSource("Music");
  music.bus = AudioBus::Music;
  music.volume = 0.5f;
  AudioSource& effect = MakeSource("Click");
  Frames(1);
  Mixer::SetBusGain(AudioBus::Music, 0.4f);
  music.Play();
  effect.Play();
  // The map is ordered by voice id, so first and last are music and effect only while the music
  // has the lower id. The music's 0.5 volume times the 0.4 gain is 0.2.
  EXPECT_FLOAT_EQ(recorder.volumes.begin()->second, 0.2f);
  EXPECT_FLOAT_EQ(recorder.volumes.rbegin()->second, 1.0f);

  Mixer::SetBusGain(AudioBus::Music, 0.0f);
  Mixer::SetBusGain(AudioBus::Effects, 0.5f);
  // Neither source is played again; this frame is enough for the new gains to reach both voices.
  Frames(1);
  EXPECT_FLOAT_EQ(recorder.volumes.begin()->second, 0.0f);
  EXPECT_FLOAT_EQ(recorder.volumes.rbegin()->second, 0.5f);

  // SetUp does not restore bus gains, so they are put back here for later tests.
  Mixer::SetBusGain(AudioBus::Music, 1.0f);
  Mixer::SetBusGain(AudioBus::Effects, 1.0f);
  // The world goes while the recorder is still alive and installed, since its sources may call the
  // mixer as they go. The recorder is then uninstalled before it leaves scope.
  world.reset();
  Mixer::Install(nullptr);
}

}  // namespace
}  // namespace engine
