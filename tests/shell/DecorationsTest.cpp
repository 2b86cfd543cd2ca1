/*
 * Checks two ornaments by their state after a known number of frames: a cloud that drifts right
 * and starts over at a marker, and a text that fades from one random colour to the next. The cloud
 * is a single object carried from scene to scene. The colour tests depend on the random generator,
 * so the expected colours are drawn from the seed before the world is started.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/core/Random.h"
#include "platform/view/Text.h"
#include "shell/CloudController.h"
#include "shell/TextColorRandom.h"
#include "tests/shell/ExtrasFixture.h"

namespace {

using engine::Color;
using engine::Vec2;

// A cloud at `start` that starts over at the marker's x.
void AddCloudAt(engine::World& w, Vec2 start, float endX) {
  // Only the marker's x varies between tests; its y is the cloud's own.
  engine::SceneObject& end = w.CreateObject("CloudEnd");
  end.transform().SetPosition({endX, start.y});
  engine::SceneObject& cloud = w.CreateObject("Cloud");
  cloud.transform().SetPosition(start);
  cloud.AddComponent<CloudController>()->endPosition = end.handle();
}

class CloudTest : public ExtrasFixture {
 protected:
  // The count is checked without ending the test, so an empty world yields a zero vector instead
  // of a read from an empty list.
  Vec2 CloudAt() const {
    const auto clouds = world->FindObjectsOfType<CloudController>();
    EXPECT_EQ(clouds.size(), 1u);
    return clouds.empty() ? Vec2{} : clouds.front()->transform().position();
  }
};

// The drift is 0.005 units a second: 0.005 after 1 s and 0.00975 after 1.95 s. At 2.05 s it would
// be 0.01025, past the marker at 0.01, so the cloud is back near 0.
TEST_F(CloudTest, DriftsSlowlyAndStartsOverAtTheMarker) {
  mainScene = [](engine::World& w) { AddCloudAt(w, {0.0f, 3.0f}, 0.01f); };
  StartGame();
  Run(1.0);
  EXPECT_NEAR(CloudAt().x, 0.005f, 1e-5f);
  EXPECT_FLOAT_EQ(CloudAt().y, 3.0f);
  Run(0.95);
  EXPECT_NEAR(CloudAt().x, 0.00975f, 1e-5f);
  Run(0.1);
  EXPECT_NEAR(CloudAt().x, 0.0f, 0.0002f);
}

TEST_F(CloudTest, ACloudBeyondItsMarkerStaysWhereItIs) {
  mainScene = [](engine::World& w) { AddCloudAt(w, {2.0f, 1.0f}, -1.0f); };
  StartGame();
  Run(1.0);
  EXPECT_EQ(CloudAt(), (Vec2{2.0f, 1.0f}));
}

// The room is entered again: its cloud gives way to the one drifting since the first visit.
TEST_F(CloudTest, OneCloudLivesAcrossScenesWithoutAJump) {
  mainScene = [](engine::World& w) { AddCloudAt(w, {0.0f, 3.0f}, 4.0f); };
  StartGame();
  Run(10.0);
  Enter("Main Scene");
  Enter("Main Scene");
  Enter("Game Select");
  Run(10.0);

  // Two runs of 600 frames and three Enter frames make 1203 frames, or 20.05 s, so x is about
  // 0.10025. A cloud replaced on the way would have lost the first ten seconds.
  EXPECT_NEAR(CloudAt().x, 0.005f * (1200 + 3) / 60.0f, 1e-4f);
  // The newcomers' markers went with their scenes.
  int markers = 0;
  // The one marker left belongs to the surviving cloud and has to live as long as it does.
  for (const auto& o : world->objects()) markers += o->name == "CloudEnd";
  EXPECT_EQ(markers, 1);
}

class TextColorRandomTest : public ExtrasFixture {
 protected:
  engine::Text& StartTitle() {
    mainScene = [](engine::World& w) {
      engine::SceneObject& o = w.CreateObject("Title");
      // White differs from the first colour expected, so the check for clear proves that the
      // component has written the text's colour.
      o.AddComponent<engine::Text>()->color = Color::kWhite;
      o.AddComponent<TextColorRandom>();
    };
    StartGame();
    return *world->FindObjectOfType<engine::Text>();
  }
  // The targets the colour text will draw, in order, from the fixture's seed.
  static std::array<Color, 2> Targets() {
    // Call this before StartTitle. Red, green and blue are drawn in that order and alpha is not
    // drawn; the second seeding rewinds the generator so that the component gets the same values.
    // Any other draw in between would shift them.
    engine::Random::Seed(7);
    std::array<Color, 2> targets;
    for (Color& c : targets) {
      c.r = engine::Random::Value();
      c.g = engine::Random::Value();
      c.b = engine::Random::Value();
      c.a = 1.0f;
    }
    engine::Random::Seed(7);
    return targets;
  }
  static void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
  }
};

// The first frame only sets transparent black, and the fade runs from there. Half a second later
// alpha and red are halfway; 0.02 allows for one frame of progress, 1/60.
TEST_F(TextColorRandomTest, FadesInFromTransparentBlackAndArrivesEachSecond) {
  const auto targets = Targets();
  engine::Text& text = StartTitle();
  Frame();
  ExpectColor(text.color, Color::kClear);

  Run(0.5);
  EXPECT_NEAR(text.color.a, 0.5f, 0.02f);
  EXPECT_NEAR(text.color.r, targets[0].r * 0.5f, 0.02f);
  Run(0.5);
  ExpectColor(text.color, targets[0]);
}

// A 1.5 s frame is longer than the one-second fade, yet the colour stops exactly on the target:
// the spare half second neither overshoots nor starts the next fade.
TEST_F(TextColorRandomTest, LongFramesJumpStraightToTheTarget) {
  const auto targets = Targets();
  engine::Text& text = StartTitle();
  world->Frame(1.5f);
  ExpectColor(text.color, Color::kClear);
  world->Frame(1.5f);
  ExpectColor(text.color, targets[0]);
  world->Frame(1.5f);
  ExpectColor(text.color, targets[1]);
}

}  // namespace
