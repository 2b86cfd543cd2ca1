#include "match3/Board.h"

#include <cassert>
#include <string>

#include "match3/DotController.h"
#include "pet/PetController.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace {

// Tiles and the pieces of a fresh or re-dealt board are named after their cell, "( 3, 5 )".
std::string CellName(int column, int row) {
  return "( " + std::to_string(column) + ", " + std::to_string(row) + " )";
}

engine::Vec2 CellCentre(int column, int row) {
  return {static_cast<float>(column), static_cast<float>(row)};
}

bool HasTag(const DotController* dot, const std::string& tag) {
  return dot && dot->gameObject().tag == tag;
}

}  // namespace

void Board::Awake() { instance = self(); }

void Board::Start() {
  allDots = DotGrid(width, heigth);
  SetUp();
}

void Board::Update() {
  if (PetController* pet = PetController::instance.get()) pet->Play();
}

void Board::SetUp() {
  for (int column = 0; column < allDots.width(); ++column) {
    for (int row = 0; row < allDots.heigth(); ++row) {
      if (const engine::SceneObject* tile = tileTemplate.get()) {
        engine::Instantiate(*tile, CellCentre(column, row), 0.0f, &gameObject()).name =
            CellName(column, row);
      }
      CreateNamedDot(column, row);
    }
  }
}

bool Board::MatchesAt(int column, int row, const engine::SceneObject& dotTemplate) const {
  const std::string& tag = dotTemplate.tag;
  if (column >= 2 && HasTag(allDots.At(column - 1, row), tag) &&
      HasTag(allDots.At(column - 2, row), tag)) {
    return true;
  }
  return row >= 2 && HasTag(allDots.At(column, row - 1), tag) &&
         HasTag(allDots.At(column, row - 2), tag);
}

int Board::ChooseDot(int column, int row) const {
  assert(!dots.empty() && "Board: give the board at least one piece template in `dots`");
  const int colours = static_cast<int>(dots.size());
  int index = engine::Random::Range(0, colours);
  for (int redraws = 0; redraws < kMaxRedraws && MatchesAt(column, row, *dots[index]); ++redraws) {
    index = engine::Random::Range(0, colours);
  }
  return index;
}

void Board::RestartDots() {
  for (int column = 0; column < allDots.width(); ++column) {
    for (int row = 0; row < allDots.heigth(); ++row) {
      if (DotController* dot = allDots.At(column, row)) {
        // Hidden at once: until the frame ends, a piece still falling or sliding would write
        // itself over the new deal's piece in its cell, and one waiting to swap back would
        // swap into it.
        dot->gameObject().SetActive(false);
        engine::Destroy(dot->gameObject());
      }
      allDots(column, row) = nullptr;
    }
  }
  // Lines found on the old board and not yet cleared (a restart during a swap's pause) would
  // otherwise count towards the first special piece of the new game.
  EmptyCurrentMatches();
  for (int column = 0; column < allDots.width(); ++column) {
    for (int row = 0; row < allDots.heigth(); ++row) CreateNamedDot(column, row);
  }
}

DotController& Board::CreateDot(int index, int column, int row) {
  const engine::SceneObject* dotTemplate = dots[index].get();
  assert(dotTemplate && "Board: every entry of `dots` must be a piece template");
  engine::SceneObject& piece =
      engine::Instantiate(*dotTemplate, CellCentre(column, row + offset), 0.0f);
  DotController* dot = piece.GetComponent<DotController>();
  assert(dot && "Board: a piece template needs a DotController");
  dot->column = column;
  dot->row = row;
  allDots(column, row) = dot->self();
  return *dot;
}

void Board::CreateNamedDot(int column, int row) {
  DotController& dot = CreateDot(ChooseDot(column, row), column, row);
  dot.transform().SetParent(&gameObject());
  dot.gameObject().name = CellName(column, row);
}
