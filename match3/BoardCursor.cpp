/*
 * Turns key presses into cursor moves and swipes. Update reads the keys, and an arrow either moves
 * the cursor's cell or, with a piece picked, goes through Swipe into that piece's CalculateAngle,
 * the path a pointer's release takes too. ShowCursor runs last, so it draws the state the keys
 * have just left.
 */
#include "match3/BoardCursor.h"

#include <algorithm>

#include "match3/Board.h"
#include "match3/DotController.h"
#include "match3/EndGameManager.h"
#include "platform/view/Input.h"
#include "platform/view/KeyboardFocus.h"
#include "platform/view/SpriteRenderer.h"

namespace {

using engine::Input;
using engine::Key;

// The cursor's tint when a piece is picked and when it only points.
constexpr engine::Color kPickedTint{0.95f, 0.35f, 0.30f, 0.75f};
constexpr engine::Color kPointingTint{0.10f, 0.45f, 0.95f, 0.55f};

}  // namespace

void BoardCursor::Update() {
  const bool focused = engine::KeyboardFocus::Focused() == &gameObject();
  // Losing the focus drops the pick, so the first arrow after coming back moves the cursor instead
  // of swiping.
  if (!focused) picked = false;
  const Board* board = Board::instance.get();
  if (focused && board) {
    const int dx =
        (Input::GetKeyDown(Key::RightArrow) ? 1 : 0) - (Input::GetKeyDown(Key::LeftArrow) ? 1 : 0);
    // The board's rows count upwards, as the world's y does.
    const int dy =
        (Input::GetKeyDown(Key::UpArrow) ? 1 : 0) - (Input::GetKeyDown(Key::DownArrow) ? 1 : 0);
    // Toggled before the arrows are used: Enter and an arrow in one frame pick and swipe at once.
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space)) picked = !picked;
    if (dx != 0 || dy != 0) {
      if (picked) {
        Swipe(dx, dy);
        picked = false;
      } else {
        column = std::clamp(column + dx, 0, board->width - 1);
        row = std::clamp(row + dy, 0, board->heigth - 1);
      }
    }
  }
  ShowCursor(focused);
}

// As a finger does: pressed on the piece, let go a little more than the swipe's threshold away.
void BoardCursor::Swipe(int dx, int dy) {
  Board* board = Board::instance.get();
  const EndGameManager* timer = EndGameManager::instance.get();
  // CalculateAngle tests neither the board's state nor the timer, so both are tested here, as
  // OnPointerUp does.
  if (!board || board->currentState != GameState::move || (timer && timer->endGame)) return;
  DotController* dot = board->allDots(column, row).get();
  if (!dot) return;
  dot->firstTouchPos = dot->transform().position();
  // CalculateAngle wants strictly more than swipeResist: at 1.0 the reach is 1.5.
  const float reach = dot->swipeResist + 0.5f;
  dot->finalTouchPos = dot->firstTouchPos + engine::Vec2{dx * reach, dy * reach};
  dot->CalculateAngle();
}

void BoardCursor::ShowCursor(bool focused) {
  engine::SceneObject* c = cursor.get();
  if (!c) return;
  c->SetActive(focused);
  if (!focused) return;
  c->transform().SetPosition({static_cast<float>(column), static_cast<float>(row)});
  if (auto* look = c->GetComponent<engine::SpriteRenderer>()) {
    look->color = picked ? kPickedTint : kPointingTint;
  }
}
