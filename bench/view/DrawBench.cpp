/*
 * Measures the redraw of an unchanging world that a scene builder fills, using one WorldRenderer
 * over one GlyphCache. The world is started once and then only drawn, so the timed loop holds
 * nothing but drawing and presenting. The cache's texture count, read before and after that loop,
 * tells whether the frames were steady.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/RectTransform.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"

namespace {

const char* const kEmoji[] = {"\xF0\x9F\x90\xB6", "\xF0\x9F\x90\xB1", "\xF0\x9F\x8D\x96",
                              "\xF0\x9F\x92\xA9", "\xF0\x9F\x8D\x8E", "\xE2\xAD\x90"};

// A busy screen: 200 half-unit emoji in a grid over the world, 30 labels over them.
void BuildBusyScreen(engine::World& w) {
  w.CreateObject("Main Camera").AddComponent<engine::Camera>();
  for (int i = 0; i < 200; ++i) {
    engine::SceneObject& o = w.CreateObject("item" + std::to_string(i));
    // Ten columns, filled row by row upwards: item 199 is column 9, row 19, placed near (2.45,
    // 4.05).
    o.transform().SetPosition({-2.5f + 0.55f * (i % 10), -4.5f + 0.45f * (i / 10)});
    auto* sr = o.AddComponent<engine::SpriteRenderer>();
    // The divisor must not exceed the length of kEmoji, or the index runs past the array.
    sr->sprite.emoji = kEmoji[i % 6];
    sr->size = {0.5f, 0.5f};
  }
  engine::SceneObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < 30; ++i) {
    engine::SceneObject& o = w.CreateObject("label" + std::to_string(i), &canvas);
    o.transform().SetLocalPosition({540.0f, 40.0f + 62.0f * i});
    o.AddComponent<engine::RectTransform>()->size = {1000.0f, 60.0f};
    o.AddComponent<engine::Text>()->text = "Label " + std::to_string(i) + ": 1234 coins";
  }
}

// One steady frame in software onto a window-sized picture (the desktop's default 540 x 960),
// once every texture exists: the cost of the idle redraw. Fails if it makes a texture.
void BM_SteadyFrameOf200EmojiAnd30Labels(benchmark::State& state) {
  engine::World world({{"Busy", BuildBusyScreen}});
  world.StartGame();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_RenderSetLogicalSize(renderer, 1080, 1920);
  {
    // The inner scope ends both objects before the renderer they were built on is destroyed.
    engine::GlyphCache glyphs(renderer);
    engine::WorldRenderer drawer(renderer, glyphs);
    // Warm-up outside the timing: the count is taken after these draws, so their textures are not
    // held against the loop.
    drawer.Draw(world);
    drawer.Draw(world);
    const int made = glyphs.texturesCreated();
    for (auto _ : state) {
      drawer.Draw(world);
      SDL_RenderPresent(renderer);
    }
    const int extra = glyphs.texturesCreated() - made;
    state.counters["texturesMade"] = extra;
    if (extra != 0) state.SkipWithError("steady frames made textures");
  }
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_SteadyFrameOf200EmojiAnd30Labels)->Unit(benchmark::kMillisecond);

}  // namespace
