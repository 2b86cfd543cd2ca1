#include "DrawFixture.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/view/GlobalLight2D.h"

namespace engine::testing {
namespace {

class WorldRendererTest : public DrawFixture {};

void BuildLabels(World& w) {
  AddCamera(w);
  for (int i = 0; i < 4; ++i) AddEmoji(w, "pet" + std::to_string(i), {-3.0f + 2.0f * i, 0.0f}, 1.0f);
  SceneObject& canvas = AddCanvas(w);
  for (int i = 0; i < 6; ++i) {
    AddLabel(w, "label" + std::to_string(i), canvas, {40, 100.0f + 120 * i, 1000, 100},
             "Coins: " + std::to_string(100 * i));
  }
}

TEST_F(WorldRendererTest, SteadyFramesMakeNoTexturesAndReadAsUnchanged) {
  World world({{"Labels", BuildLabels}});
  world.StartGame();
  GlyphCache glyphs(MakeRenderer(540, 960));
  WorldRenderer drawer(renderer_, glyphs);
  drawer.Draw(world);
  drawer.Draw(world);  // the second sight of a size makes the 1:1 emoji
  const int made = glyphs.texturesCreated();
  EXPECT_GT(made, 0);
  for (int frame = 0; frame < 3; ++frame) {
    world.Frame(1.0f / 60);
    drawer.Draw(world);
    EXPECT_FALSE(drawer.changed());
  }
  EXPECT_EQ(glyphs.texturesCreated(), made);

  world.Find("label2")->GetComponent<Text>()->text = "Coins: 999";
  world.Find("pet1")->transform().Translate({0.5f, 0.0f});
  drawer.Draw(world);
  EXPECT_TRUE(drawer.changed());
  EXPECT_NEAR(drawer.largestMove(), 0.5f * 1920.0f / 10.0f, 0.5f);
  EXPECT_EQ(glyphs.texturesCreated(), made + 1) << "only the changed label is new";
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Sprites whose size changes every frame draw scaled instead of making a texture a frame.
TEST_F(WorldRendererTest, AnimatedSizesDoNotMakeATextureEachFrame) {
  World world({{"One", [](World& w) {
                  AddCamera(w);
                  AddEmoji(w, "Pet", {0.0f, 0.0f}, 2.0f);
                }}});
  world.StartGame();
  GlyphCache glyphs(MakeRenderer(540, 960));
  WorldRenderer drawer(renderer_, glyphs);
  drawer.Draw(world);
  const int made = glyphs.texturesCreated();
  for (int frame = 1; frame <= 20; ++frame) {
    world.Find("Pet")->transform().SetLocalScale({1.0f + 0.01f * frame, 1.0f + 0.01f * frame});
    drawer.Draw(world);
  }
  EXPECT_EQ(glyphs.texturesCreated(), made);
}

TEST_F(WorldRendererTest, SortingOrderThenCreationOrderAndTheGlobalLight) {
  World world({{"Stack", [](World& w) {
                  AddCamera(w, Color::kBlack);
                  const auto square = [&w](const char* name, Color c, int order) {
                    SceneObject& o = w.CreateObject(name);
                    SpriteRenderer* sr = o.AddComponent<SpriteRenderer>();
                    sr->sprite = Sprite{name, "", SpriteShape::Rect, Color::kWhite};
                    sr->color = c;
                    sr->size = {2.0f, 2.0f};
                    sr->sortingOrder = order;
                  };
                  square("top", Color::kRed, 5);
                  square("under", Color::kGreen, 0);
                  square("later", Color::kBlue, 0);
                }}});
  world.StartGame();
  GlyphCache glyphs(MakeRenderer(108, 192));
  WorldRenderer drawer(renderer_, glyphs);
  drawer.Draw(world);
  SDL_Color c = PixelAt(54, 96);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.b, 0);
  world.Find("top")->SetActive(false);
  drawer.Draw(world);
  c = PixelAt(54, 96);
  EXPECT_EQ(c.b, 255) << "equal orders: the later object is on top";
  EXPECT_EQ(c.g, 0);

  SceneObject& sun = world.CreateObject("sun");
  sun.AddComponent<GlobalLight2D>()->intensity = 0.5f;
  drawer.Draw(world);
  c = PixelAt(54, 96);
  EXPECT_NEAR(c.b, 128, 2);
}

TEST_F(WorldRendererTest, AMissingFontLogsOnceAndSkipsTheText) {
  World world({{"Labels", BuildLabels}});
  world.StartGame();
  GlyphFonts fonts;
  fonts.regular = "/nonexistent/NoSuchFont.ttf";
  GlyphCache glyphs(MakeRenderer(540, 960), fonts);
  WorldRenderer drawer(renderer_, glyphs);
  for (int frame = 0; frame < 3; ++frame) drawer.Draw(world);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Log::Contains("glyphs: cannot open font /nonexistent/NoSuchFont.ttf", LogLevel::Error));
  EXPECT_GT(glyphs.texturesCreated(), 0) << "the emoji are still drawn";
}

TEST_F(WorldRendererTest, GlyphCacheEvictsLeastRecentlyUsedButNeverThisFramesTextures) {
  GlyphCache glyphs(MakeRenderer(540, 960), {}, 64 * 1024);
  glyphs.BeginFrame();
  for (int i = 0; i < 20; ++i) {
    ASSERT_NE(glyphs.Label("label number " + std::to_string(i), 48, 0, false, TextAlignment::Left, 0), nullptr);
  }
  EXPECT_EQ(glyphs.entryCount(), 20) << "one frame's labels stay until the frame is over";
  glyphs.BeginFrame();
  const GlyphCache::Glyph* kept = glyphs.Label("label number 19", 48, 0, false, TextAlignment::Left, 0);
  ASSERT_NE(kept, nullptr);
  glyphs.BeginFrame();
  EXPECT_LE(glyphs.bytesUsed(), 64u * 1024);
  const int made = glyphs.texturesCreated();
  glyphs.Label("label number 19", 48, 0, false, TextAlignment::Left, 0);
  EXPECT_EQ(glyphs.texturesCreated(), made) << "the most recently used label survived";
  glyphs.Label("label number 0", 48, 0, false, TextAlignment::Left, 0);
  EXPECT_EQ(glyphs.texturesCreated(), made + 1) << "the oldest one was evicted";
}

}  // namespace
}  // namespace engine::testing
