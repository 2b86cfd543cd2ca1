/*
 * Centres its object on the board's cells and fits the main camera's view to the board's larger
 * side.
 */
#include "match3/CameraScaler.h"

#include "match3/Board.h"
#include "platform/view/Camera.h"

void CameraScaler::Start() {
  if (const Board* board = Board::instance.get()) {
    RepositionCamera(static_cast<float>(board->width - 1), static_cast<float>(board->heigth - 1));
  }
}

void CameraScaler::RepositionCamera(float x, float y) {
  transform().SetPosition({x * 0.5f, y * 0.5f});
  const Board* board = Board::instance.get();
  engine::Camera* camera = engine::Camera::main();
  if (!board || !camera) return;
  if (board->width >= board->heigth) {
    // A width of 7 halves to 3, so the defaults give (2 + 3) / 0.625 = 8.
    camera->orthographicSize = (padding + static_cast<float>(board->width / 2)) / aspectRatio;
  } else {
    camera->orthographicSize = padding + static_cast<float>(board->heigth / 2);
  }
}
