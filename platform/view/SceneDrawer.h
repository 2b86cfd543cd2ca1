#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/view/ControlDrawing.h"
#include "platform/view/DrawList.h"
#include "platform/view/SpriteRenderer.h"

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
//
// A sprite whose look and placement are as they were in the frame before, under the same
// camera, is listed again as it was then, without asking the pictures for its proportions and
// its picture anew (PictureSource::KeepSizedEmoji keeps the picture instead): a board of
// pieces standing still behind an end panel, under a hopping pet, costs a pass little. Only
// what was worked out from the sprite alone is remembered so: a filled shape, or an emoji at
// its settled size (one drawn scaled, turned or upside down, asks again, so that its sized
// picture is made once its size settles). Once the pictures freed any picture, every sprite
// asks again.
class SceneDrawer {
 public:
  void Collect(PictureSource& pictures, DrawList& list);
  // How far the fastest world sprite moved between the last two collected frames, canvas px:
  // of the game's own sprites, and of those marked as decoration (SpriteRenderer::decoration).
  float largestMove() const { return largestMove_; }
  float largestDecorationMove() const { return largestDecorationMove_; }

 private:
  void CollectSprites(PictureSource& pictures, DrawList& list);
  // What a sprite listed in the last frame, at its place in the drawing order; no renderer
  // when it is to be worked out again.
  struct SpriteMemo {
    const SpriteRenderer* renderer = nullptr;
    SpriteRenderer::Placement placement;
    std::string emoji;
    SpriteShape shape = SpriteShape::None;
    bool decoration = false;
    Vec2 centre;
    bool listed = false;
    DrawItem item;
  };
  // Lists the sprite anew, and remembers it in `memo` when it can be listed again as it is.
  void CollectSprite(const SpriteRenderer& sr, const SpriteRenderer::Placement& p,
                     PictureSource& pictures, DrawList& list, SpriteMemo& memo);
  // Adds the item and remembers it as the list holds it (or that the list dropped it).
  static void Remember(const DrawItem& item, DrawList& list, SpriteMemo& memo);
  // Whether the memos made in the last frame hold in this one: the same pictures, camera and
  // view.
  struct MemoView {
    const PictureSource* pictures = nullptr;
    const Camera* camera = nullptr;
    Vec2 centre;
    Vec2 size;
    float pixelScale = 0.0f;
    bool operator==(const MemoView&) const = default;
  };
  void CollectLights(PictureSource& pictures, DrawList& list);
  void CollectUi(const SceneObject& object, ControlLook look, PictureSource& pictures,
                 DrawList& list);

  const Camera* camera_ = nullptr;
  float pixelsPerUnit_ = 1.0f;
  std::vector<SpriteMemo> spriteMemos_;
  MemoView memoView_;
  // The pictures' freed count as the last frame ended.
  uint64_t picturesFreedSeen_ = 0;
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
