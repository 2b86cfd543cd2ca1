#pragma once

#include "platform/core/Component.h"

// Frames the match-three board once, at start: the camera on the board's centre and the main
// camera's half-height just large enough for the board and a margin. Without a board in the
// scene the camera stays where the scene put it.
class CameraScaler : public engine::Behaviour<CameraScaler> {
 public:
  // Depth given to the camera. The engine's world is flat, so it is kept for the scene's
  // sake only and places nothing.
  float cameraOffset = 0.0f;
  // Divisor of the view size for boards at least as wide as they are high.
  float aspectRatio = 0.625f;
  // Margin, world units, added to half the board's size.
  float padding = 2.0f;

  // Centres the camera on (x / 2, y / 2) and sets the main camera's size from the board's
  // width and heigth (halved with integer division): (padding + width / 2) / aspectRatio for
  // a board at least as wide as high, padding + heigth / 2 otherwise.
  void RepositionCamera(float x, float y);

  void Start() override;
};
