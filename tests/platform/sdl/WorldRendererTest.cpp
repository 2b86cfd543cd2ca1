/*
 * Draws small worlds through WorldRenderer and GlyphCache into software pictures and checks the
 * pixels, the number of textures made and the rectangles reported as changed. The usual path is to
 * build a world, start it, make a renderer, draw until the picture is settled, then change an
 * object and draw again. Collect gathers the world's items and works out what changed, and Render
 * then puts them on the target, so Collect has to come first. Several tests take a fresh
 * renderer's picture of the same world as the reference and compare it row by row.
 */
#include <vector>

#include "DrawFixture.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/view/GlobalLight2D.h"
#include "platform/view/Image.h"

namespace engine::testing {
namespace {

class WorldRendererTest : public DrawFixture {};

// Four pets stand at x = -3, -1, 1 and 3, and six labels lie above them in drawing order, at
// canvas y = 100, 220 and so on to 700. The tests rely on these names, places and texts: label4
// starts as "Coins: 400", and label5 is the last item created.
void BuildLabels(World& w) {
  AddCamera(w);
  for (int i = 0; i < 4; ++i)
    AddEmoji(w, "pet" + std::to_string(i), {-3.0f + 2.0f * i, 0.0f}, 1.0f);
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
  // Two frames are drawn before the texture count is taken, so the steady frames below are
  // measured against a settled cache.
  drawer.Draw(world);
  drawer.Draw(world);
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
  // The view is 10 world units high on a canvas of 1920, so half a unit is 0.5 * 192 = 96 canvas
  // units.
  EXPECT_NEAR(drawer.largestMove(), 0.5f * 1920.0f / 10.0f, 0.5f);
  // The moved pet reuses the texture it had; "Coins: 999" is the single new picture.
  EXPECT_EQ(glyphs.texturesCreated(), made + 1) << "only the changed label is new";
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Drawing only the changed rectangles leaves the same picture as drawing everything again, and
// only those rectangles are to be presented.
TEST_F(WorldRendererTest, APartialRedrawMatchesAWholeOne) {
  World world({{"Labels", BuildLabels}});
  world.StartGame();
  std::vector<Uint8> whole;
  {
    // The reference comes first: the changed world is drawn from scratch and its pixels copied
    // out. The block ends the drawer and the cache before their renderer is destroyed below.
    GlyphCache glyphs(MakeRenderer(540, 960));
    WorldRenderer drawer(renderer_, glyphs);
    world.Find("pet1")->transform().Translate({0.3f, 0.2f});
    world.Find("label4")->GetComponent<Text>()->text = "Coins: 12";
    drawer.Draw(world);
    drawer.Draw(world);
    SDL_RenderPresent(renderer_);
    const auto* pixels = static_cast<const Uint8*>(picture_->pixels);
    whole.assign(pixels, pixels + picture_->pitch * 960);
    // The changes are undone so that the second renderer starts from the old picture and meets the
    // same changes as a difference between two frames.
    world.Find("pet1")->transform().Translate({-0.3f, -0.2f});
    world.Find("label4")->GetComponent<Text>()->text = "Coins: 400";
  }
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(picture_);

  GlyphCache glyphs(MakeRenderer(540, 960));
  WorldRenderer drawer(renderer_, glyphs);
  drawer.Draw(world);
  drawer.Draw(world);
  world.Find("pet1")->transform().Translate({0.3f, 0.2f});
  world.Find("label4")->GetComponent<Text>()->text = "Coins: 12";
  drawer.Collect(world);
  drawer.Render();
  SDL_RenderPresent(renderer_);
  // An empty list stands for a picture drawn whole, as after a resize, and would mean that the
  // partial path was not taken.
  ASSERT_FALSE(drawer.presentRects().empty());
  int presented = 0;
  // Overlapping rectangles count twice here, so the sum can only overstate the area. The limit is
  // a quarter of the picture, 129600 of its 518400 pixels.
  for (const SDL_Rect& r : drawer.presentRects()) presented += r.w * r.h;
  EXPECT_LT(presented, 540 * 960 / 4);
  int differing = 0;
  for (int y = 0; y < 960; ++y) {
    // Adds one for each row with any differing byte. Only the 540 * 4 bytes of pixels are
    // compared, not padding at the row's end. One pitch serves both buffers because both pictures
    // have the same width and format.
    differing += SDL_memcmp(static_cast<Uint8*>(picture_->pixels) + y * picture_->pitch,
                            whole.data() + y * picture_->pitch, 540 * 4) != 0;
  }
  EXPECT_EQ(differing, 0) << "rows that differ";
}

// Draws with the steady layer against whole redraws in fresh renderers. The target has a
// window's format, which the layer takes (a surface's cannot be asked for, and a sprite blended
// onto another format rounds otherwise).
class SteadyLayerTest : public DrawFixture {
 protected:
  static constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;

  // Draws the world as it stands now with a renderer, cache and drawer of its own, so nothing from
  // earlier frames can reach the result. The pixels are copied with their full pitch before the
  // surface is freed, which lets RowsDiffering step through them with picture_'s pitch.
  static std::vector<Uint8> WholePicture(World& world) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, kWindowFormat);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    SDL_RenderSetLogicalSize(r, 1080, 1920);
    std::vector<Uint8> pixels;
    {
      GlyphCache glyphs(r);
      WorldRenderer drawer(r, glyphs);
      drawer.Draw(world);
      drawer.Draw(world);
      SDL_RenderPresent(r);
      const auto* p = static_cast<const Uint8*>(s->pixels);
      pixels.assign(p, p + s->pitch * 960);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    return pixels;
  }
  // Expects a picture of 540 x 960 in kWindowFormat, as WholePicture returns. Call
  // SDL_RenderPresent on renderer_ first, so that drawing still queued has reached picture_.
  int RowsDiffering(const std::vector<Uint8>& expected) const {
    int differing = 0;
    for (int y = 0; y < 960; ++y) {
      differing += SDL_memcmp(static_cast<Uint8*>(picture_->pixels) + y * picture_->pitch,
                              expected.data() + y * picture_->pitch, 540 * 4) != 0;
    }
    return differing;
  }
  // Does not present: a caller that reads the pixels afterwards has to call SDL_RenderPresent
  // itself.
  static void DrawPartly(WorldRenderer& drawer, World& world) {
    drawer.Collect(world);
    drawer.Render();
  }
};

// Once the bottom of the picture stays the same it is drawn from the steady layer; a changed
// label above it, sprites moved inside it, and one added among them still come out as a whole
// redraw makes them.
TEST_F(SteadyLayerTest, TheSteadyLayerDrawsWhatAWholeRedrawDraws) {
  World world({{"Labels", BuildLabels}});
  world.StartGame();
  // Holds the world by reference, so each call draws the state the world has at that moment.
  const auto wholePicture = [&world] { return WholePicture(world); };
  const auto rowsDiffering = [this](const std::vector<Uint8>& expected) {
    return RowsDiffering(expected);
  };

  GlyphCache glyphs(MakeRenderer(540, 960, kWindowFormat));
  WorldRenderer drawer(renderer_, glyphs);
  Text* top = world.Find("label5")->GetComponent<Text>();
  // The text switches between "Coins: 0" and "Coins: 1", so the topmost label changes in every
  // frame while all below it stays the same. That is what lets the items under it settle into the
  // layer.
  for (int frame = 0; frame < 12; ++frame) {
    top->text = "Coins: " + std::to_string(frame % 2);
    drawer.Collect(world);
    drawer.Render();
  }
  ASSERT_GT(drawer.layerItems(), 4u) << "the background and the pets at least";
  // A text not drawn before, so the label has to be drawn anew over what the layer holds.
  top->text = "Coins: 77";
  drawer.Collect(world);
  drawer.Render();
  SDL_RenderPresent(renderer_);
  EXPECT_GT(drawer.layerItems(), 4u);
  EXPECT_EQ(rowsDiffering(wholePicture()), 0);

  const auto drawPartly = [&] {
    drawer.Collect(world);
    drawer.Render();
    SDL_RenderPresent(renderer_);
  };
  // Sprites moved inside the layer are drawn again in it, where they were and where they are,
  // frame after frame; the layer stays.
  const size_t layered = drawer.layerItems();
  // The second step starts where the first one ended: pet1 goes from x = -1 to -0.7 and then -0.4,
  // pet3 from 3 to 2.7 and then 2.4. The second pass therefore also shows whether the first patch
  // left the layer itself right, since a stale copy of a pet would surface as differing rows.
  for (const Vec2 step : {Vec2{0.3f, 0.2f}, Vec2{0.3f, 0.0f}}) {
    world.Find("pet1")->transform().Translate(step);
    world.Find("pet3")->transform().Translate(-step);
    drawPartly();
    EXPECT_EQ(drawer.layerItems(), layered);
    EXPECT_EQ(rowsDiffering(wholePicture()), 0);
  }

  // A sprite coming in among them shifts the items above it: the layer is dropped.
  AddEmoji(world, "newcomer", {0.0f, 2.0f}, 1.0f);
  drawPartly();
  EXPECT_EQ(drawer.layerItems(), 0u);
  EXPECT_EQ(rowsDiffering(wholePicture()), 0);
}

// A sprite inside the layer that moves is drawn again in the layer where it was and where it
// is, each its own changed rectangle, while a label above the layer changes elsewhere: those
// rectangles, and only the label's without the layer drawn again, come out as a whole redraw.
TEST_F(SteadyLayerTest, APatchOfTheLayerCoversTheOldAndTheNewPlace) {
  World world({{"Labels", BuildLabels}});
  world.StartGame();
  GlyphCache glyphs(MakeRenderer(540, 960, kWindowFormat));
  WorldRenderer drawer(renderer_, glyphs);
  Text* top = world.Find("label5")->GetComponent<Text>();
  for (int frame = 0; frame < 12; ++frame) {
    top->text = "Coins: " + std::to_string(frame % 2);
    DrawPartly(drawer, world);
  }
  const size_t layered = drawer.layerItems();
  ASSERT_GT(layered, 4u);
  Transform& jumper = world.Find("pet2")->transform();
  // pet2 goes from y = 0 to 3 and then to -2. Both jumps are longer than its height of one unit,
  // so the old and the new place cannot overlap and merge into one rectangle.
  for (const Vec2 jump : {Vec2{0.0f, 3.0f}, Vec2{0.0f, -5.0f}}) {
    // Gives "Coins: 3" and then "Coins: -5", both unlike the text before, so the label adds its
    // own changed rectangle in each pass.
    top->text = "Coins: " + std::to_string(static_cast<int>(jump.y));
    jumper.Translate(jump);
    DrawPartly(drawer, world);
    SDL_RenderPresent(renderer_);
    EXPECT_GE(drawer.list().changedRects().size(), 3u) << "apart: the old, the new, the label";
    EXPECT_EQ(drawer.layerItems(), layered);
    EXPECT_EQ(RowsDiffering(WholePicture(world)), 0);
  }
}

// An emoji drifting slowly (the start menu's cloud) lands on whole window pixels: a move of
// less than one draws nothing, and one across a pixel redraws only its old and new place.
TEST_F(WorldRendererTest, ADriftSmallerThanAWindowPixelDrawsNothing) {
  World world({{"Sky", [](World& w) {
                  AddCamera(w);
                  AddEmoji(w, "cloud", {0.0f, 0.0f}, 1.0f);
                  AddEmoji(w, "tree", {0.0f, -3.0f}, 1.0f);
                }}});
  world.StartGame();
  GlyphCache glyphs(MakeRenderer(540, 960));
  WorldRenderer drawer(renderer_, glyphs);
  drawer.Draw(world);
  drawer.Draw(world);
  // World units per window pixel: 10 units over 960 pixels.
  constexpr float kPixel = 10.0f / 960.0f;
  Transform& cloud = world.Find("cloud")->transform();
  int drawn = 0;
  // Eight steps of a quarter pixel add up to two pixels, so wherever in a pixel the cloud starts,
  // it crosses to a new one twice. The other six frames must report no change.
  for (int frame = 0; frame < 8; ++frame) {
    cloud.Translate({kPixel / 4.0f, 0.0f});
    drawer.Draw(world);
    drawn += drawer.changed();
  }
  EXPECT_EQ(drawn, 2) << "eight quarter pixels cross two whole pixels";
  // A move of one full pixel changes the snapped place whatever the fraction left over from the
  // loop.
  cloud.Translate({kPixel, 0.0f});
  // Collect alone is enough here, as only the list of changes is looked at and no pixels are.
  drawer.Collect(world);
  ASSERT_TRUE(drawer.changed());
  ASSERT_EQ(drawer.list().changedRects().size(), 1u);
  const Rect changed = drawer.list().changedRects()[0];
  // One world unit is 192 canvas units. The extra 20 leaves room for the move of one window pixel,
  // which is 2 canvas units, and for a margin; the old and new places overlap and so share one
  // rectangle.
  EXPECT_LT(changed.width, 192.0f + 20.0f) << "the cloud's width and a little";
  EXPECT_LT(changed.height, 192.0f + 20.0f) << "not the tree below it";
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
    // Gives 20 different sizes, from 1.01 to 1.20. A texture made for each size would raise the
    // count by 20 instead of one.
    world.Find("Pet")->transform().SetLocalScale({1.0f + 0.01f * frame, 1.0f + 0.01f * frame});
    drawer.Draw(world);
  }
  EXPECT_EQ(glyphs.texturesCreated(), made + 1) << "one strike, drawn scaled to every size";
}

TEST_F(WorldRendererTest, SortingOrderThenCreationOrderAndTheGlobalLight) {
  World world({{"Stack", [](World& w) {
                  AddCamera(w, Color::kBlack);
                  // No position is set, so the three squares lie on top of each other and the
                  // centre pixel shows which was drawn last. The one with order 5 is created
                  // first, so creation order alone would leave blue on top, not red.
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
  // With the red square gone, the two of order 0 remain, and only their order of creation decides
  // between them.
  world.Find("top")->SetActive(false);
  drawer.Draw(world);
  c = PixelAt(54, 96);
  EXPECT_EQ(c.b, 255) << "equal orders: the later object is on top";
  EXPECT_EQ(c.g, 0);

  SceneObject& sun = world.CreateObject("sun");
  sun.AddComponent<GlobalLight2D>()->intensity = 0.5f;
  drawer.Draw(world);
  c = PixelAt(54, 96);
  // Half of blue's 255 is 127.5, hence 128 with a little room for rounding.
  EXPECT_NEAR(c.b, 128, 2);
}

TEST_F(WorldRendererTest, AMissingFontLogsOnceAndSkipsTheText) {
  World world({{"Labels", BuildLabels}});
  world.StartGame();
  GlyphFonts fonts;
  // Only the regular font is replaced, so the emoji keep their default font and can still be
  // drawn.
  fonts.regular = "/nonexistent/NoSuchFont.ttf";
  GlyphCache glyphs(MakeRenderer(540, 960), fonts);
  WorldRenderer drawer(renderer_, glyphs);
  // Six labels in three frames ask for the missing font 18 times, yet one error is expected, so
  // the failure must not be reported for each label or each frame.
  for (int frame = 0; frame < 3; ++frame) drawer.Draw(world);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(
      Log::Contains("glyphs: cannot open font /nonexistent/NoSuchFont.ttf", LogLevel::Error));
  EXPECT_GT(glyphs.texturesCreated(), 0) << "the emoji are still drawn";
}

TEST_F(WorldRendererTest, GlyphCacheEvictsLeastRecentlyUsedButNeverThisFramesTextures) {
  // The budget of 65536 bytes is kept small so that the 20 labels below exceed it.
  GlyphCache glyphs(MakeRenderer(540, 960), {}, 64 * 1024);
  glyphs.BeginFrame();
  for (int i = 0; i < 20; ++i) {
    ASSERT_NE(glyphs.Label("label number " + std::to_string(i), 48, false, TextAlignment::Left, 0),
              nullptr);
  }
  EXPECT_EQ(glyphs.entryCount(), 20) << "one frame's labels stay until the frame is over";
  glyphs.BeginFrame();
  // Asking for label 19 in a second frame makes it the most recently used entry, while the other
  // labels were last used in the first frame.
  const GlyphCache::Glyph* kept =
      glyphs.Label("label number 19", 48, false, TextAlignment::Left, 0);
  ASSERT_NE(kept, nullptr);
  glyphs.BeginFrame();
  // Read straight after BeginFrame, before any label is asked for, so no texture is held for the
  // current frame and the budget applies in full.
  EXPECT_LE(glyphs.bytesUsed(), 64u * 1024);
  const int made = glyphs.texturesCreated();
  glyphs.Label("label number 19", 48, false, TextAlignment::Left, 0);
  EXPECT_EQ(glyphs.texturesCreated(), made) << "the most recently used label survived";
  glyphs.Label("label number 0", 48, false, TextAlignment::Left, 0);
  EXPECT_EQ(glyphs.texturesCreated(), made + 1) << "the oldest one was evicted";
}

// A scene left behind gives its pictures back, well within the budget; what is still drawn,
// however rarely the frames come, stays.
TEST_F(WorldRendererTest, GlyphCacheFreesPicturesIdleForAWhile) {
  GlyphCache glyphs(MakeRenderer(540, 960));
  glyphs.BeginFrame();
  ASSERT_NE(glyphs.Label("Food shop", 48, false, TextAlignment::Left, 0), nullptr);
  ASSERT_NE(glyphs.Label("Coins: 10", 48, false, TextAlignment::Left, 0), nullptr);
  // Runs kIdleFramesKept + 1 times, one frame more than an unused picture is kept. "Coins: 10" is
  // asked for in each frame and so never grows idle, while "Food shop" is not asked for at all.
  for (uint64_t frame = 0; frame <= GlyphCache::kIdleFramesKept; ++frame) {
    glyphs.BeginFrame();
    glyphs.Label("Coins: 10", 48, false, TextAlignment::Left, 0);
  }
  EXPECT_EQ(glyphs.entryCount(), 1);
  const int made = glyphs.texturesCreated();
  glyphs.Label("Coins: 10", 48, false, TextAlignment::Left, 0);
  EXPECT_EQ(glyphs.texturesCreated(), made) << "the label drawn every frame was kept";
  glyphs.Label("Food shop", 48, false, TextAlignment::Left, 0);
  EXPECT_EQ(glyphs.texturesCreated(), made + 1) << "the idle one is made again";
}

// Opaque rectangles go down in narrow columns in software: they must cover exactly the pixels
// one fill of the same rectangle covers, whatever the window's size.
TEST_F(WorldRendererTest, OpaqueFillsCoverTheSamePixelsAsOneFill) {
  // These cover edges between pixels, a start left of the canvas, a speck and a block of full
  // width. At 540 x 960 the scale is a half, so the speck of 1.3 x 1.1 measures only 0.65 x 0.55
  // of a pixel.
  const Rect rects[] = {{10.3f, 20.7f, 300.6f, 40.2f},
                        {-5.5f, 100.0f, 50.25f, 30.0f},
                        {500.2f, 600.9f, 1.3f, 1.1f},
                        {0.0f, 1500.0f, 1080.0f, 420.0f}};
  const Color colours[] = {Color::kRed, Color::kGreen, Color::kBlue, Color::FromHex("#806040")};
  const Color sky = Color::FromHex("#9ED8F0");
  // Not every size has the canvas's shape. 611 x 1000 is limited by its height: the scale is 1000
  // / 1920, about 0.52, the canvas comes out about 562 pixels wide, and bars are left at both
  // sides.
  for (const auto& [width, height] :
       {std::pair{540, 960}, std::pair{433, 777}, std::pair{611, 1000}, std::pair{997, 1777},
        std::pair{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    World world(
        {{"Fills", [&](World& w) {
            AddCamera(w, sky);
            SceneObject& canvas = AddCanvas(w);
            for (int i = 0; i < 4; ++i) {
              AddUi(w, "fill" + std::to_string(i), canvas, rects[i]).AddComponent<Image>()->color =
                  colours[i];
            }
          }}});
    world.StartGame();
    GlyphCache glyphs(MakeRenderer(width, height));
    WorldRenderer drawer(renderer_, glyphs);
    drawer.Draw(world);
    SDL_RenderPresent(renderer_);

    // The rows are compared as raw bytes, so this surface needs the same pixel format as picture_.
    SDL_Surface* expected =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* reference = SDL_CreateSoftwareRenderer(expected);
    SDL_RenderSetLogicalSize(reference, 1080, 1920);
    // SDL_RenderClear covers the whole target, beyond the logical canvas too, so the bars beside
    // it become black. The sky fill further down covers the canvas only.
    SDL_SetRenderDrawColor(reference, 0, 0, 0, 255);
    SDL_RenderClear(reference);
    // Rounds instead of truncating, so that a channel such as 128 / 255 comes back as 128 even
    // when the float product falls just short of it.
    const auto fill = [reference](Color c, SDL_FRect r) {
      SDL_SetRenderDrawColor(reference, static_cast<Uint8>(std::lround(c.r * 255)),
                             static_cast<Uint8>(std::lround(c.g * 255)),
                             static_cast<Uint8>(std::lround(c.b * 255)), 255);
      SDL_RenderFillRectF(reference, &r);
    };
    fill(sky, {0.0f, 0.0f, 1080.0f, 1920.0f});
    // The order matters where rectangles overlap: the sky goes first, then the fills in the order
    // their objects were created.
    for (int i = 0; i < 4; ++i)
      fill(colours[i], {rects[i].x, rects[i].y, rects[i].width, rects[i].height});
    SDL_RenderPresent(reference);

    int differing = 0;
    for (int y = 0; y < height; ++y) {
      differing += SDL_memcmp(static_cast<Uint8*>(picture_->pixels) + y * picture_->pitch,
                              static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
                              static_cast<size_t>(width) * 4) != 0;
    }
    EXPECT_EQ(differing, 0) << "rows that differ";
    SDL_DestroyRenderer(reference);
    SDL_FreeSurface(expected);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(picture_);
    renderer_ = nullptr;
    picture_ = nullptr;
  }
}

// A wrapped label's texture holds its ink, not the wrap width, and still sits where its
// alignment puts it in the rect.
TEST_F(WorldRendererTest, WrappedLabelsAreCroppedToTheirInkAndStayAligned) {
  const Rect box{40.0f, 800.0f, 1000.0f, 100.0f};
  for (TextAlignment alignment :
       {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
    SCOPED_TRACE(static_cast<int>(alignment));
    World world({{"Label", [&](World& w) {
                    AddCamera(w, Color::kWhite);
                    AddLabel(w, "label", AddCanvas(w), box, "Coins: 120").alignment = alignment;
                  }}});
    world.StartGame();
    GlyphCache glyphs(MakeRenderer());
    WorldRenderer drawer(renderer_, glyphs);
    drawer.Draw(world);
    SDL_RenderPresent(renderer_);
    // Asks with the label's own text, size, alignment and wrap width, to get the glyph that was
    // drawn.
    const GlyphCache::Glyph* g = glyphs.Label("Coins: 120", 56.0f, false, alignment, box.width);
    ASSERT_NE(g, nullptr);
    EXPECT_LT(g->width, 400) << "the label is as wide as its text, not as its rect";
    EXPECT_LT(g->height, 56);

    // The bounds start inside out, so if no dark pixel is found, right stays at -1 and left at
    // 1080, and the assertion after the scan fails.
    int left = 1080, right = -1, top = 1920, bottom = -1;
    for (int y = 0; y < 1920; ++y) {
      for (int x = 0; x < 1080; ++x) {
        // The ground is white, so a red value above 128 is background or the faint edge of a
        // letter and does not widen the bounds.
        if (PixelAt(x, y).r > 128) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, left) << "the label was drawn";
    // The box spans y = 800 to 900, so the middle of the ink should lie near 850. Across, it spans
    // 40 to 1040, which puts the ink's left edge near 40, its right edge near 1040 or its middle
    // near 540, depending on the alignment.
    EXPECT_NEAR((top + bottom) * 0.5f, box.center().y, 8.0f);
    if (alignment == TextAlignment::Left) {
      EXPECT_NEAR(left, box.x, 6.0f);
    } else if (alignment == TextAlignment::Right) {
      EXPECT_NEAR(right, box.x + box.width, 6.0f);
    } else {
      EXPECT_NEAR((left + right) * 0.5f, box.center().x, 4.0f);
    }
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(picture_);
    renderer_ = nullptr;
    picture_ = nullptr;
  }
}

}  // namespace
}  // namespace engine::testing
