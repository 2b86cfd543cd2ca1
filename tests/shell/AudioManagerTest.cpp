/*
 * Plays effects by index and clearing sounds at random through the scene's AudioManager, then
 * reads the audio sources to see which one sounds and how far it has got. The base fixture
 * supplies the scene and its effects, while clearing sounds are added only by the tests that need
 * them.
 */
#include <stdexcept>

#include "kit/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "tests/shell/NavFixture.h"

namespace navtest {
namespace {

class AudioManagerTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    StartGame("Main Scene");
    Frame();
  }
  engine::AudioSource& Effect(int i) const {
    return *Sounds().soundEffects[static_cast<size_t>(i)];
  }
  // `count` clearing sounds on the scene's player.
  void AddClearingSounds(int count) {
    for (int i = 0; i < count; ++i) {
      auto* source =
          world->CreateObject("clear" + std::to_string(i)).AddComponent<engine::AudioSource>();
      source->clip = Clip("clear", 30.0);
      Sounds().destroyDotSound.push_back(source->self());
    }
  }
  // Which clearing sound one call picked.
  int PickOne() {
    // Silencing every source first leaves the new pick as the only one playing; an earlier pick
    // still sounding could be reported instead. The result is -1 when nothing started.
    for (auto& s : Sounds().destroyDotSound) s->Stop();
    Sounds().PlayRandomDestroySound();
    int picked = -1;
    for (size_t i = 0; i < Sounds().destroyDotSound.size(); ++i) {
      if (Sounds().destroyDotSound[i]->isPlaying()) picked = static_cast<int>(i);
    }
    return picked;
  }
};

// No frame runs between the replay and the checks, so effect 1 stands at exactly 0, while effect 2
// keeps the time of its ten frames.
TEST_F(AudioManagerTest, ReplayingAnEffectRestartsOnlyThatEffect) {
  Sounds().PlaySFX(1);
  Frames(10);
  Sounds().PlaySFX(2);
  Frames(10);
  Sounds().PlaySFX(1);
  EXPECT_TRUE(Effect(1).isPlaying());
  EXPECT_EQ(Effect(1).time(), 0.0);
  EXPECT_TRUE(Effect(2).isPlaying());
  EXPECT_GT(Effect(2).time(), 0.0);
}

// The handle taken in the first room turns empty once that scene is left, so the player does not
// outlive its scene and the instance must be the new one.
TEST_F(AudioManagerTest, TheInstanceIsTheCurrentScenesPlayer) {
  const engine::Handle<AudioManager> room = AudioManager::instance;
  Enter("Clinic");
  EXPECT_FALSE(room);
  ASSERT_TRUE(AudioManager::instance);
  EXPECT_EQ(AudioManager::instance.get(), world->FindObjectOfType<AudioManager>());
}

// Index 3 is one past the last effect, and the clearing list is empty here. An effect whose object
// has been destroyed fails in the same way as a missing index.
TEST_F(AudioManagerTest, AnIndexTheListLacksFailsTheCallerInsteadOfReadingPastIt) {
  EXPECT_THROW(Sounds().PlaySFX(3), std::out_of_range);
  EXPECT_THROW(Sounds().PlaySFX(-1), std::out_of_range);
  EXPECT_THROW(Sounds().PlayRandomDestroySound(), std::out_of_range);
  engine::Destroy(Effect(2).gameObject());
  Frame();
  EXPECT_THROW(Sounds().PlaySFX(2), std::out_of_range);
}

TEST_F(AudioManagerTest, ClearingSoundsAreEquallyLikely) {
  AddClearingSounds(3);
  int counts[3] = {};
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) {
    const int k = PickOne();
    ASSERT_GE(k, 0);
    ++counts[k];
  }
  // Each sound is expected 1000 times with a standard deviation of about 26, so 120 leaves wide
  // room for chance. A range that left out one sound would give counts near 1500, 1500 and 0.
  for (int c : counts) EXPECT_NEAR(c, kDraws / 3, 120);
}

TEST_F(AudioManagerTest, WithOneClearingSoundItIsAlwaysThatOne) {
  AddClearingSounds(1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PickOne(), 0);
}

}  // namespace
}  // namespace navtest
