/*
 * Draws with SDL's software renderer into a surface in memory, so tests can read back the very
 * pixels a scene produced. The builder functions put objects and their components into a World; a
 * label goes through AddUi and needs a parent, which AddCanvas can supply. A test calls
 * MakeRenderer before it uses `renderer_` or PixelAt, and TearDown frees what the last call made.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"
#include "platform/view/Toggle.h"

namespace engine::testing {

inline const char* kDog = "\xF0\x9F\x90\xB6";

// Builders of small scenes for drawing tests.
inline Camera& AddCamera(World& w, Color background = Color::FromHex("#9ED8F0")) {
  Camera* camera = w.CreateObject("Main Camera").AddComponent<Camera>();
  camera->backgroundColor = background;
  return *camera;
}
inline SpriteRenderer& AddEmoji(World& w, const std::string& name, Vec2 at, float size) {
  SceneObject& o = w.CreateObject(name);
  o.transform().SetPosition(at);
  SpriteRenderer* sr = o.AddComponent<SpriteRenderer>();
  sr->sprite.name = name;
  sr->sprite.emoji = kDog;
  sr->size = {size, size};
  return *sr;
}
inline SceneObject& AddUi(World& w, const std::string& name, SceneObject& parent, Rect r) {
  SceneObject& o = w.CreateObject(name, &parent);
  // The rectangle is in the parent's space: its centre becomes the local position and its extent
  // the size.
  o.transform().SetLocalPosition(r.center());
  o.AddComponent<RectTransform>()->size = r.size();
  return o;
}
inline Text& AddLabel(World& w, const std::string& name, SceneObject& parent, Rect r,
                      const std::string& text, float fontSize = 56.0f) {
  Text* t = AddUi(w, name, parent, r).AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  return *t;
}
inline SceneObject& AddCanvas(World& w) {
  SceneObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  return canvas;
}

// A software renderer on a picture of its own, with a clean log and seed; the scene is built
// into a fresh world by the test.
class DrawFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    Random::Seed(7);
  }
  void TearDown() override {
    // The renderer draws into the surface, so it goes first; both are null in a test that never
    // called MakeRenderer.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (picture_) SDL_FreeSurface(picture_);
    Log::SetEcho(true);
  }

  // Scenes keep to 1080 x 1920 canvas units whatever the picture's size: at 540 x 960, canvas
  // point (100, 200) lands on output pixel (50, 100). A call overwrites both pointers without
  // freeing, so a test that wants a second renderer destroys the first pair itself.
  SDL_Renderer* MakeRenderer(int width = 1080, int height = 1920,
                             Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    renderer_ = SDL_CreateSoftwareRenderer(picture_);
    SDL_RenderSetLogicalSize(renderer_, 1080, 1920);
    return renderer_;
  }
  // RGBA of the picture at output pixel (x, y).
  SDL_Color PixelAt(int x, int y) const {
    // Rows are `pitch` bytes apart, which may exceed width * 4. The channel order holds for the
    // default RGBA32 format.
    const auto* row = static_cast<const Uint8*>(picture_->pixels) + y * picture_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  SDL_Surface* picture_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::testing
