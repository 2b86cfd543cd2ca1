#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "DrawFixture.h"
#include "platform/sdl/Screenshot.h"
#include "platform/store/Png.h"
#include "platform/view/Sprite.h"

namespace engine::testing {
namespace {

// The room in small: a pet, its name, a food bar at half, a button with a label, a toggle.
void BuildRoom(World& w) {
  AddCamera(w);
  AddEmoji(w, "Pet", {0.0f, -0.5f}, 3.0f);
  SceneObject& canvas = AddCanvas(w);
  Text& name = AddLabel(w, "nameText", canvas, {90, 120, 900, 110}, "Biscuit the dog", 72.0f);
  name.bold = true;

  SceneObject& barBack = AddUi(w, "foodBarBack", canvas, {140, 300, 800, 56});
  barBack.AddComponent<Image>()->color = Color::FromHex("#FFFFFFB0");
  SceneObject& bar = AddUi(w, "foodBar", canvas, {140, 300, 800, 56});
  Image* fill = bar.AddComponent<Image>();
  fill->color = Color::FromHex("#F2A33A");
  fill->SetFillAmount(0.5f);

  SceneObject& feed = AddUi(w, "FeedPet", canvas, {290, 1500, 500, 150});
  Image* face = feed.AddComponent<Image>();
  face->sprite = Sprite{"button", "", SpriteShape::RoundedRect, Color::kWhite};
  face->color = Color::FromHex("#3A8DDE");
  feed.AddComponent<Button>();
  Text& label = AddLabel(w, "label", feed, {-250, -75, 500, 150}, "Feed", 64.0f);
  label.color = Color::kWhite;
  label.bold = true;

  SceneObject& light = AddUi(w, "toggleLight", canvas, {290, 1720, 100, 100});
  light.AddComponent<Toggle>()->SetIsOnWithoutNotify(true);
  Text& lightLabel = AddLabel(w, "lightLabel", canvas, {410, 1720, 400, 100}, "Lamp", 56.0f);
  lightLabel.alignment = TextAlignment::Left;
}

class ScreenshotTest : public DrawFixture {};

TEST_F(ScreenshotTest, WritesAFullSizeColourfulPictureWithoutADisplay) {
  World world({{"Room", BuildRoom}});
  world.StartGame();
  world.Frame(1.0f / 60);
  // Named after the process: test runs of other builds may be writing theirs at the same time.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("petgame_screenshot_test_" + std::to_string(getpid()) + ".png"))
                               .string();
  std::filesystem::remove(path);
  ASSERT_TRUE(SaveScreenshot(world, path)) << Log::Lines().back().text;
  EXPECT_EQ(Log::ErrorCount(), 0);

  const std::optional<PngPicture> png = Png::Read(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(png.has_value()) << Log::Lines().back().text;
  EXPECT_EQ(png->width, 1080);
  EXPECT_EQ(png->height, 1920);
  const auto at = [&png](int x, int y) {
    const uint8_t* p = png->rgba.data() + (static_cast<size_t>(y) * png->width + x) * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  std::set<uint32_t> colours;
  for (int y = 0; y < png->height; y += 7) {
    for (int x = 0; x < png->width; x += 7) {
      const SDL_Color c = at(x, y);
      colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
    }
  }
  EXPECT_GT(colours.size(), 50u) << "a blank or flat picture";

  // The dog's face at the picture's centre (the pet stands half a unit low): coloured and
  // unlike the sky behind it.
  int coloured = 0;
  for (int y = 960; y < 1150; y += 10) {
    for (int x = 440; x < 640; x += 10) {
      const SDL_Color c = at(x, y);
      const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
      const bool sky =
          std::abs(c.r - 0x9E) < 8 && std::abs(c.g - 0xD8) < 8 && std::abs(c.b - 0xF0) < 8;
      if (!sky && spread > 40) ++coloured;
    }
  }
  EXPECT_GT(coloured, 100) << "the emoji area is not coloured";

  // The bar: filled orange on its left half, the pale back on its right half.
  const SDL_Color left = at(300, 328), right = at(800, 328);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 120);
  EXPECT_GT(right.b, 200);
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsWithOneLogLine) {
  World world({{"Room", BuildRoom}});
  world.StartGame();
  EXPECT_FALSE(SaveScreenshot(world, "/nonexistent-folder/shot.png"));
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Log::Contains("/nonexistent-folder/shot.png", LogLevel::Error));
}

}  // namespace
}  // namespace engine::testing
