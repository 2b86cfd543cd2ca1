#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_FRect;

namespace engine {

class GlyphCache;
class SceneObject;
class World;

// Draws one frame of the world, reading it and never changing it. In order:
//   1. the camera's background over the canvas (black bars around it);
//   2. every shown SpriteRenderer, by sortingOrder then creation order, placed by the main
//      camera, with its animation pose: emoji tinted by their colour, or filled shapes;
//   3. the global light as a multiplying tint over the world (intensity 1 = untouched);
//   4. point lights as soft additive glows;
//   5. each Canvas by sortingOrder, its tree in hierarchy order: Images (a rectangle or a
//      picture, cut from the left by fillAmount), Toggles (box and check), InputFields (box,
//      text or grey placeholder, a caret while focused) and Texts (wrapped in their rect).
// Drawing is in canvas pixels through SDL's logical size, so any target size works.
//
// A frame is collected into a draw list first, then rendered, so a caller can skip rendering
// a frame identical to the last. The lists are reused: steady frames allocate nothing.
// Tied to one renderer and glyph cache, both outliving it; main thread only.
class WorldRenderer {
 public:
  WorldRenderer(SDL_Renderer* renderer, GlyphCache& glyphs);
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // Reads the world into this frame's draw list.
  void Collect(const World& world);
  // Whether the last collected frame looks different from the one before it.
  bool changed() const { return changed_; }
  // How far the fastest world sprite moved between the last two collected frames, canvas px.
  float largestMove() const { return largestMove_; }
  // Draws the collected list onto the renderer's target (without presenting it).
  void Render();
  void Draw(const World& world) {
    Collect(world);
    Render();
  }
  // Drops the textures this drawer made (a lost renderer); made again when needed.
  void ReleaseTextures();

 private:
  struct State;
  void CollectSprites();
  void CollectLights();
  void CollectUi(const SceneObject& object);
  void Finish();
  // Draws an opaque rectangle (canvas pixels) in the draw colour already set.
  void FillOpaque(const SDL_FRect& r);

  SDL_Renderer* renderer_;
  GlyphCache& glyphs_;
  std::unique_ptr<State> state_;
  uint64_t signature_ = 0;
  bool changed_ = true;
  float largestMove_ = 0.0f;
};

}  // namespace engine
