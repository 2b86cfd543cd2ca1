#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// The board played from the keyboard. While the board has the keyboard's focus, the arrows
// move a cursor over the cells, Enter or Space picks the piece under it (and again lets it
// go), and an arrow then swipes the picked piece that way, exactly as a finger's swipe would.
// Sits on the object that takes the board's focus (a KeyboardTarget that keeps its own keys).
class BoardCursor : public engine::Behaviour<BoardCursor> {
 public:
  // Drawn over the cell under the cursor while the board has the focus. Set by the scene.
  engine::Handle<engine::SceneObject> cursor;
  // The cell under the cursor.
  int column = 0;
  int row = 0;
  // The piece under the cursor is picked: the next arrow swipes it.
  bool picked = false;

  void Update() override;

 private:
  void Swipe(int dx, int dy);
  void ShowCursor(bool focused);
};
