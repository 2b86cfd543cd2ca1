#include <cstdlib>
#include <vector>

#include "DrawFixture.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/WorldRenderer.h"

namespace engine::testing {
namespace {

class ResizeTest : public DrawFixture {};

void BuildRoom(World& w) {
  AddCamera(w);
  AddEmoji(w, "Pet", {0.0f, -0.5f}, 2.0f);
  AddEmoji(w, "Ball", {1.5f, -2.0f}, 0.8f);
  SceneObject& canvas = AddCanvas(w);
  AddLabel(w, "moneyText", canvas, {40, 60, 1000, 120}, "Coins: 250", 80.0f);
  AddLabel(w, "nameText", canvas, {40, 1700, 1000, 120}, "Name: Rex", 64.0f);
}

// The window's picture, read back in RGBA.
std::vector<Uint8> ReadBack(SDL_Renderer* renderer, int width, int height) {
  std::vector<Uint8> pixels(static_cast<size_t>(width) * height * 4);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
  return pixels;
}

// A real window (on SDL's off-screen video driver) made twice as large: the next frame is drawn
// whole, its labels and emoji made again at the new pixel size, and the picture is the old one
// at twice the size.
TEST_F(ResizeTest, AResizedWindowIsDrawnWholeAtItsNewSize) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("resize", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_RenderSetLogicalSize(renderer, 1080, 1920);
  std::vector<Uint8> small, large;
  {
    World world({{"Room", BuildRoom}});
    world.StartGame();
    GlyphCache glyphs(renderer);
    WorldRenderer drawer(renderer, glyphs);
    drawer.Draw(world);
    drawer.Draw(world);
    small = ReadBack(renderer, 540, 960);
    const int made = glyphs.texturesCreated();
    const float label =
        glyphs.Label("Coins: 250", 80.0f, false, TextAlignment::Center, 1000)->height;

    SDL_SetWindowSize(window, 1080, 1920);
    SDL_PumpEvents();
    drawer.Collect(world);
    drawer.Collect(world);
    drawer.Render();
    EXPECT_TRUE(drawer.presentRects().empty()) << "a new size is drawn whole";
    large = ReadBack(renderer, 1080, 1920);
    EXPECT_GT(glyphs.texturesCreated(), made);
    EXPECT_NEAR(glyphs.Label("Coins: 250", 80.0f, false, TextAlignment::Center, 1000)->height,
                2.0f * label, 3.0f)
        << "labels are made at the window's pixel size";
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);

  // Each 2 x 2 block of the large picture, averaged, against the small picture's pixel.
  int off = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            sum += large[((static_cast<size_t>(2 * y + dy) * 1080) + 2 * x + dx) * 4 + c];
          }
        }
        if (std::abs(sum / 4 - small[(static_cast<size_t>(y) * 540 + x) * 4 + c]) > 48) {
          ++off;
          break;
        }
      }
    }
  }
  EXPECT_LT(off, 540 * 960 / 100) << "pixels unlike the small picture";
}

}  // namespace
}  // namespace engine::testing
