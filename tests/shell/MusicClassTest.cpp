/*
 * Runs the music player inside a headless game that SetUp opens in the start menu, the scene the
 * fixture gives a player. The tests reach the audio source through the shared MusicClass instance,
 * so a check follows whichever player is current. They cover scene loads, track switches, and
 * calls made on a component that isn't the shared one.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/MusicClass.h"
#include "shell/ShopController.h"
#include "tests/shell/NavFixture.h"

namespace navtest {
namespace {

class MusicClassTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    StartGame();
    Frame();
  }
  engine::AudioSource& Source() const { return *Music().source; }
};

TEST_F(MusicClassTest, TheFirstPlayerStartsTheMainTrackLooping) {
  EXPECT_EQ(Source().clip, roomTrack);
  EXPECT_TRUE(Source().isPlaying());
  EXPECT_TRUE(Source().loop);
}

TEST_F(MusicClassTest, ReenteringItsSceneKeepsOnePlayerAndTheMusicRunsOn) {
  // `before` is read about one second into a 20-second loop and three more frames follow, so the
  // later time can't have wrapped. A replaced or restarted player would fail.
  engine::AudioSource& first = Source();
  Enter("Main Scene");
  Frames(60);
  const double before = first.time();
  Enter("Start Menu");
  Frames(2);
  EXPECT_EQ(MusicPlayers(), 1);
  EXPECT_EQ(&Source(), &first);
  EXPECT_GT(first.time(), before);
  // The newcomer's object stays; only its player is gone.
  int playerObjects = 0;
  for (const auto& o : world->objects()) playerObjects += o->name == "MusicClass";
  EXPECT_EQ(playerObjects, 2);
}

TEST_F(MusicClassTest, TheMusicSurvivesEveryLoad) {
  for (const char* scene : {"Main Scene", "Game Select", "Match3", "Main Scene"}) {
    Enter(scene);
    EXPECT_TRUE(Source().isPlaying()) << scene;
  }
}

TEST_F(MusicClassTest, ASwitchRestartsTheTrackEvenWhenItAlreadyPlays) {
  Music().PlayGameSelectMusic();
  Frames(30);
  ASSERT_GT(Source().time(), 0.0);
  Music().PlayGameSelectMusic();
  EXPECT_EQ(Source().clip, gamesTrack);
  EXPECT_EQ(Source().time(), 0.0);
  EXPECT_TRUE(Source().isPlaying());
}

TEST_F(MusicClassTest, ASwitchActsOnTheSharedPlayerWhicheverItIsCalledOn) {
  // A player that never woke (part of a template) has no say of its own.
  auto* idle = world->CreateTemplate("idle").AddComponent<MusicClass>();
  // Differs from the shared player's main track, so the clip check fails if the call used this
  // component's own fields.
  idle->mainMusic = gamesTrack;
  idle->PlayMainMusic();
  EXPECT_EQ(Source().clip, roomTrack);
  EXPECT_EQ(Source().time(), 0.0);
}

TEST_F(MusicClassTest, WithoutAPlayerOrASourceNothingChanges) {
  auto* idle = world->CreateTemplate("idle").AddComponent<MusicClass>();
  Music().source = {};
  idle->PlayGameSelectMusic();
  EXPECT_EQ(engine::Log::ErrorCount(), 0);

  // The instance reads as empty once a frame has run. The same call then logs one error, where the
  // missing source above logged none.
  engine::Destroy(Music().gameObject());
  Frame();
  ASSERT_FALSE(MusicClass::instance);
  idle->PlayGameSelectMusic();
  EXPECT_TRUE(engine::Log::Contains("Unavailable MusicPlayer component", engine::LogLevel::Error));
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

}  // namespace
}  // namespace navtest
