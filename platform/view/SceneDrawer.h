#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/view/ControlDrawing.h"

namespace engine {

class Camera;
class DrawList;
class PictureSource;
class SceneObject;

// Lists the current world's picture into a DrawList, bottom first, reading the world and never
// changing it:
//   1. the camera's background over the canvas;
//   2. every shown SpriteRenderer, by sortingOrder then creation order, placed by the main
//      camera, with its animation pose: emoji tinted by their colour, or filled shapes;
//   3. the global light as a multiplying tint over the world (intensity 1 = untouched);
//   4. point lights as soft additive glows;
//   5. each Canvas by sortingOrder, its tree in hierarchy order, each control by its own
//      function (ControlDrawing.h): Images, Toggles, InputFields, Texts.
// The pictures come from the backend's PictureSource; the list is what every backend draws
// (the window, a screenshot, a benchmark), and what tests read without a backend.
class SceneDrawer {
 public:
  void Collect(PictureSource& pictures, DrawList& list);
  // How far the fastest world sprite moved between the last two collected frames, canvas px:
  // of the game's own sprites, and of those marked as decoration (SpriteRenderer::decoration).
  float largestMove() const { return largestMove_; }
  float largestDecorationMove() const { return largestDecorationMove_; }

 private:
  void CollectSprites(PictureSource& pictures, DrawList& list);
  void CollectLights(PictureSource& pictures, DrawList& list);
  void CollectUi(const SceneObject& object, ControlLook look, PictureSource& pictures,
                 DrawList& list);

  const Camera* camera_ = nullptr;
  float pixelsPerUnit_ = 1.0f;
  // Each drawn UI object's components, found again only once objects or components came or
  // went (SceneObject::componentChanges).
  std::unordered_map<const SceneObject*, ControlParts> parts_;
  uint64_t partsFoundAt_ = static_cast<uint64_t>(-1);
  struct Centre {
    Vec2 at;
    bool decoration = false;
  };
  std::vector<Centre> centres_;
  std::vector<Centre> previousCentres_;
  float largestMove_ = 0.0f;
  float largestDecorationMove_ = 0.0f;
};

}  // namespace engine
