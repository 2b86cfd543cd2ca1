#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match3/Board.h"
#include "match3/CameraScaler.h"
#include "match3/DotController.h"
#include "match3/EndGameManager.h"
#include "match3/FindMatches.h"
#include "match3/HintManager.h"
#include "match3/ScoreManager.h"
#include "pet/PetController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/Prefs.h"
#include "platform/view/Camera.h"
#include "platform/view/Input.h"
#include "platform/view/InputDispatch.h"
#include "platform/view/Text.h"
#include "tests/support/HeadlessTest.h"

namespace match3test {

// A headless match-three scene: camera with its scaler, match finder, hints (far off unless a
// test wants them), score, game timer with a hidden end panel, and a pet that only holds the
// coins. Boards are laid by hand from a grid of tags, top row first, one letter a piece:
//   R G B Y P  the five colours; '*' a colour bomb (tag "Color"); '.' an empty cell.
// Swipes go through the real input path: press on the piece, release two units away.
class Match3Test : public HeadlessTest {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Prefs::DeleteAll();
    world = std::make_unique<engine::World>();
    world->AddSubsystem(&physics);
    world->AddSubsystem(&dispatch);
    world->StartGame();

    engine::SceneObject& cameraObject = world->CreateObject("Main Camera");
    camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<CameraScaler>();

    for (const char* name : {"rowArrow", "columnArrow", "colorBomb", "adjacentMarker", "tile",
                             "destroyEffect", "hint"}) {
      looks[name] = &world->CreateTemplate(name);
    }
    for (char colour : std::string("RGBYP*")) MakeDotTemplate(colour);

    finder = world->CreateObject("FindMatches").AddComponent<FindMatches>();
    hints = world->CreateObject("HintManager").AddComponent<HintManager>();
    hints->hintDelay = 1000.0f;
    hints->hintParticle = looks["hint"]->handle();
    scoreText = world->CreateObject("scoreText").AddComponent<engine::Text>();
    highscoreText = world->CreateObject("highscoreText").AddComponent<engine::Text>();
    scores = world->CreateObject("ScoreManager").AddComponent<ScoreManager>();
    scores->scoreText = scoreText->self();
    scores->highscoreText = highscoreText->self();

    deathScreen = &world->CreateObject("theDeathScreen");
    matchScore = world->CreateObject("matchScore", deathScreen).AddComponent<engine::Text>();
    matchScore->text = "scene text";
    deathScreen->SetActive(false);
    timer = world->CreateObject("GameManager").AddComponent<EndGameManager>();
    timer->counterValue = 60;
    timer->theDeathScreen = deathScreen->handle();
    timer->matchScore = matchScore->self();

    // Disabled: only its coins are wanted here, not its life on the clock.
    engine::SceneObject& petObject = world->CreateObject("Pet");
    pet = petObject.AddComponent<PetController>();
    pet->SetEnabled(false);
  }

  void TearDown() override {
    world->RemoveSubsystem(&dispatch);
    world->RemoveSubsystem(&physics);
    world.reset();
    engine::Input::Reset();
    engine::Prefs::DeleteAll();
    HeadlessTest::TearDown();
  }

  // A board laid out at random by its own set-up, with the five colours.
  Board& MakeBoard(int width, int heigth, int offset = 0) {
    engine::SceneObject& o = world->CreateObject("Board");
    board = o.AddComponent<Board>();
    board->width = width;
    board->heigth = heigth;
    board->offset = offset;
    board->tileTemplate = looks["tile"]->handle();
    board->destroyEffect = looks["destroyEffect"]->handle();
    for (char colour : std::string("RGBYP")) board->dots.push_back(dotTemplates[colour]->handle());
    Frame();
    return *board;
  }

  // A board laid by hand, pieces at rest on their cells, started (special flags may be set
  // from here on).
  Board& Lay(const std::vector<std::string>& rows) {
    const int heigth = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    MakeBoard(width, heigth);
    for (int c = 0; c < width; ++c) {
      for (int r = 0; r < heigth; ++r) {
        if (DotController* old = board->allDots.At(c, r)) engine::Destroy(old->gameObject());
        board->allDots(c, r) = nullptr;
        const char colour = rows[heigth - 1 - r][c];
        if (colour != '.') board->allDots(c, r) = NewDot(colour, c, r).self();
      }
    }
    Frame();
    // A piece clears its special flags when it starts; the laid colour bombs get theirs now.
    for (int c = 0; c < width; ++c) {
      for (int r = 0; r < heigth; ++r) {
        DotController* dot = board->allDots.At(c, r);
        if (dot && dot->gameObject().tag == "Color") dot->isColorBomb = true;
      }
    }
    return *board;
  }

  DotController& NewDot(char colour, int column, int row) {
    engine::SceneObject& o = engine::Instantiate(
        *dotTemplates.at(colour), {static_cast<float>(column), static_cast<float>(row)});
    auto* dot = o.GetComponent<DotController>();
    dot->column = column;
    dot->row = row;
    return *dot;
  }

  DotController& Dot(int column, int row) {
    DotController* dot = board->allDots.At(column, row);
    EXPECT_NE(dot, nullptr) << "no piece at (" << column << ", " << row << ")";
    return *dot;
  }

  // The board read back as a grid of tags, top row first ('*' for "Color", '.' for empty).
  std::vector<std::string> Tags() const {
    std::vector<std::string> rows;
    for (int r = board->allDots.heigth() - 1; r >= 0; --r) {
      std::string line;
      for (int c = 0; c < board->allDots.width(); ++c) {
        const DotController* dot = board->allDots.At(c, r);
        if (!dot) {
          line += '.';
        } else {
          const std::string& tag = dot->gameObject().tag;
          line += tag == "Color" ? '*' : tag[0];
        }
      }
      rows.push_back(line);
    }
    return rows;
  }
  // Which pieces are marked, as a grid: 'x' marked, 'o' not, '.' empty.
  std::vector<std::string> Marks() const {
    std::vector<std::string> rows;
    for (int r = board->allDots.heigth() - 1; r >= 0; --r) {
      std::string line;
      for (int c = 0; c < board->allDots.width(); ++c) {
        const DotController* dot = board->allDots.At(c, r);
        line += !dot ? '.' : dot->isMatched ? 'x' : 'o';
      }
      rows.push_back(line);
    }
    return rows;
  }

  // A settled board: one piece per cell, each at rest on the cell its own column and row name,
  // and no piece anywhere else.
  void ExpectEveryPieceInItsOwnCell() const {
    size_t held = 0;
    for (int c = 0; c < board->allDots.width(); ++c) {
      for (int r = 0; r < board->allDots.heigth(); ++r) {
        const DotController* dot = board->allDots.At(c, r);
        if (!dot) continue;
        ++held;
        SCOPED_TRACE("cell (" + std::to_string(c) + ", " + std::to_string(r) + ")");
        EXPECT_EQ(dot->column, c);
        EXPECT_EQ(dot->row, r);
        EXPECT_EQ(dot->transform().position(),
                  engine::Vec2(static_cast<float>(c), static_cast<float>(r)));
      }
    }
    EXPECT_EQ(world->FindObjectsOfType<DotController>().size(), held) << "pieces in no cell";
  }

  void Frame() { world->Frame(kFrameSeconds); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames covering `seconds` of game time.
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

  engine::Vec2 ScreenAt(engine::Vec2 worldPoint) const { return camera->WorldToScreen(worldPoint); }
  // Press on the piece in the cell in one frame, release `distance` world units away in the
  // next; the release frame is the swipe's moment zero.
  void Swipe(int column, int row, engine::Vec2 direction, float distance = 2.0f) {
    const engine::Vec2 from{static_cast<float>(column), static_cast<float>(row)};
    engine::Input::FeedPointerButton(0, true, ScreenAt(from));
    Frame();
    engine::Input::FeedPointerButton(0, false, ScreenAt(from + direction * distance));
    Frame();
  }

  int ShownWithName(const std::string& name) const {
    int n = 0;
    for (const auto& o : world->objects()) {
      if (!o->isTemplate() && o->activeInHierarchy() && o->name == name) ++n;
    }
    return n;
  }
  int ChildrenNamed(const DotController& dot, const std::string& name) const {
    int n = 0;
    for (const engine::SceneObject* child : dot.gameObject().transform().children()) {
      if (child->name == name) ++n;
    }
    return n;
  }

  static constexpr engine::Vec2 kRight{1.0f, 0.0f};
  static constexpr engine::Vec2 kLeft{-1.0f, 0.0f};
  static constexpr engine::Vec2 kUp{0.0f, 1.0f};
  static constexpr engine::Vec2 kDown{0.0f, -1.0f};

  engine::PhysicsWorld physics;
  engine::InputDispatch dispatch;
  std::unique_ptr<engine::World> world;
  engine::Camera* camera = nullptr;
  std::map<std::string, engine::SceneObject*> looks;
  std::map<char, engine::SceneObject*> dotTemplates;
  Board* board = nullptr;
  FindMatches* finder = nullptr;
  HintManager* hints = nullptr;
  ScoreManager* scores = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Text* highscoreText = nullptr;
  EndGameManager* timer = nullptr;
  engine::SceneObject* deathScreen = nullptr;
  engine::Text* matchScore = nullptr;
  PetController* pet = nullptr;

 private:
  void MakeDotTemplate(char colour) {
    engine::SceneObject& t = world->CreateTemplate(std::string(1, colour));
    t.tag = colour == '*' ? "Color" : std::string(1, colour);
    t.AddComponent<engine::BoxCollider2D>();
    auto* dot = t.AddComponent<DotController>();
    dot->rowArrow = looks["rowArrow"]->handle();
    dot->columnArrow = looks["columnArrow"]->handle();
    dot->colorBomb = looks["colorBomb"]->handle();
    dot->adjacentMarker = looks["adjacentMarker"]->handle();
    dotTemplates[colour] = &t;
  }
};

}  // namespace match3test
