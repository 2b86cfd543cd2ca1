#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/AudioManager.h"
#include "match3/EndGameManager.h"
#include "memory/AddButtons.h"
#include "memory/GameController.h"
#include "pet/PetController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/view/Button.h"
#include "platform/view/Canvas.h"
#include "platform/view/GridLayout.h"
#include "platform/view/Image.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"
#include "tests/support/HeadlessTest.h"

// A memory table in a headless world, built as a one-scene build so that the game sets up as
// it does in the game: cards laid out while the scene is created, the game set up in the first
// frame. Cards are tapped through the real input path; frames are 1/60 s.
class MemoryTest : public HeadlessTest {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr const char* kBack = "back";

  struct TableDef {
    // Card faces by name; the first eight are dealt.
    std::vector<engine::Sprite> faces = NamedFaces(9);
    // Game length of the game timer; 0 leaves the timer out.
    int timerSeconds = 0;
  };

  static std::vector<engine::Sprite> NamedFaces(int count) {
    std::vector<engine::Sprite> faces;
    for (int i = 0; i < count; ++i) faces.push_back({.name = "face" + std::to_string(i)});
    return faces;
  }

  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Prefs::DeleteAll();
  }
  void TearDown() override {
    if (world) world->RemoveSubsystem(&dispatch);
    world.reset();
    engine::Input::Reset();
    engine::Prefs::DeleteAll();
    HeadlessTest::TearDown();
  }

  // Creates the scene and runs its first frame, in which the game sets up.
  void Open() { Open(TableDef()); }
  void Open(TableDef def) {
    def_ = std::move(def);
    timer = nullptr;
    deathScreen = nullptr;
    world = std::make_unique<engine::World>(
        engine::SceneList{{"Memory", [this](engine::World& w) { Build(w); }}});
    world->AddSubsystem(&dispatch);
    world->StartGame();
    Frame();
    game = GameController::instance.get();
    pet = PetController::instance.get();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(pet, nullptr);
  }

  void Frame() { world->Frame(kFrameSeconds); }
  void Run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += kFrameSeconds) Frame();
  }

  engine::SceneObject& Card(int place) {
    engine::SceneObject* card = world->Find(std::to_string(place));
    EXPECT_NE(card, nullptr) << "no card " << place;
    return *card;
  }
  // Press in one frame, release in the next: the card is tapped in the second.
  void TapCard(int place) {
    const engine::Rect r = Card(place).GetComponent<engine::RectTransform>()->rect();
    const engine::Vec2 centre{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    engine::Input::FeedPointerButton(0, true, centre);
    Frame();
    engine::Input::FeedPointerButton(0, false, centre);
    Frame();
  }

  // Called a quarter of a second before the try settles: a tap just before it is ignored, a
  // tap just after it turns `card`.
  void ExpectTapsWaitForTheTryToSettle(int card) {
    Run(0.17);
    TapCard(card);
    EXPECT_EQ(Shows(card), kBack) << "a tap before the try settled";
    Run(0.05);
    TapCard(card);
    EXPECT_NE(Shows(card), kBack) << "a tap after the try settled";
  }

  engine::Image& ImageOf(int place) { return *Card(place).GetComponent<engine::Image>(); }
  // The name of the sprite the card shows: kBack face down, a face's name face up.
  std::string Shows(int place) { return ImageOf(place).sprite ? ImageOf(place).sprite->name : ""; }
  bool Vanished(int place) {
    return ImageOf(place).color == engine::Color::kClear &&
           !Card(place).GetComponent<engine::Button>()->interactable;
  }

  // The places of every face still in play on the board, by face name.
  std::map<std::string, std::vector<int>> Places() const {
    std::map<std::string, std::vector<int>> places;
    for (size_t i = 0; i < game->gameCards.size(); ++i) {
      if (!game->btns[i]->interactable) continue;
      places[game->gameCards[i].name].push_back(static_cast<int>(i));
    }
    return places;
  }
  // The two places of one face.
  std::pair<int, int> APair() const {
    const auto places = Places();
    return {places.begin()->second[0], places.begin()->second[1]};
  }
  // Two places of different faces.
  std::pair<int, int> Miss() const {
    const auto places = Places();
    return {places.begin()->second[0], std::next(places.begin())->second[0]};
  }
  // Finds `count` pairs of the board, each try settled before the next.
  void FindPairs(int count) {
    int found = 0;
    for (const auto& [name, at] : Places()) {
      if (found++ == count) break;
      TapCard(at[0]);
      TapCard(at[1]);
      Run(kPairSettles);
    }
  }

  engine::AudioSource& Sound(int index) { return *audio->soundEffects[static_cast<size_t>(index)]; }

  std::string Label(const char* name) {
    return world->Find(name)->GetComponent<engine::Text>()->text;
  }
  std::string PointsText() { return timer->pointsText->text; }

  // From the second tap of a try to the next try: a pair, a miss (and a little over).
  static constexpr double kPairSettles = 1.5 + 0.05;
  static constexpr double kMissSettles = 1.4 + 0.05;

  engine::InputDispatch dispatch;
  std::unique_ptr<engine::World> world;
  GameController* game = nullptr;
  PetController* pet = nullptr;
  AudioManager* audio = nullptr;
  EndGameManager* timer = nullptr;
  engine::SceneObject* deathScreen = nullptr;

 private:
  void Build(engine::World& w);
  TableDef def_;
};
