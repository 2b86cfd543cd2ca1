/*
 * Checks the list of things to draw that SceneDrawer builds from the scene, and what DrawList
 * reports as changed since the frame before. A test alters the scene, runs a frame where one is
 * needed, collects again and looks at the items, their order, their stamps or the changed
 * rectangles. The drawer and the list both remember the previous Collect, so the order of the
 * calls matters and the first Collect of a test counts as wholly new. Later tests check that what
 * the drawer remembers is dropped as soon as the scene or the pictures make it stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/ControlDrawing.h"
#include "platform/view/DrawList.h"
#include "platform/view/Image.h"
#include "platform/view/Picture.h"
#include "platform/view/SceneDrawer.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"
#include "tests/support/FakePictures.h"

namespace engine {
namespace {

class DrawListTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    // The sprites' places on the canvas depend on a main camera, so it is made first.
    world->CreateObject("Main Camera").AddComponent<Camera>();
    for (int i = 0; i < 3; ++i) {
      SceneObject& o = world->CreateObject("pet" + std::to_string(i));
      // The pets stand at x = -3, 0 and 3, one unit wide, which leaves clear gaps between them for
      // the tests on changed rectangles.
      o.transform().SetPosition({-3.0f + 3.0f * i, 2.0f});
      SpriteRenderer* sr = o.AddComponent<SpriteRenderer>();
      sr->sprite.emoji = "\xF0\x9F\x90\xB6";
      sr->size = {1.0f, 1.0f};
    }
    SceneObject& button = AddElement("GoToShop", {540, 1700}, {400, 120});
    button.AddComponent<Image>()->color = Color::FromHex("#F0A030");
    button.AddComponent<Button>();
    // The label is a child of the button, so it is listed after the button's image and ends the
    // list. Several tests below rely on that.
    AddElement("label", {0, 0}, {380, 100}, &button).AddComponent<Text>()->text = "Shop";
  }
  void Collect() { drawer.Collect(pictures, list); }

  testing::FakePictures pictures;
  SceneDrawer drawer;
  DrawList list;
};

TEST_F(DrawListTest, AnUnchangedSceneListsTheSameItemsAndNoChange) {
  Collect();
  ASSERT_EQ(list.changedRects().size(), 1u) << "the first frame is wholly new";
  // A copy, because the next Collect changes the list's own items.
  const std::vector<DrawItem> first = list.items();
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    Collect();
    EXPECT_FALSE(list.changed());
    EXPECT_TRUE(list.changedRects().empty());
    ASSERT_EQ(list.items().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(list.items()[i].stamp, first[i].stamp);
  }
}

TEST_F(DrawListTest, OneMovedSpriteChangesOnlyItsOldAndNewPlaces) {
  Collect();
  const auto boundsOf = [this](size_t i) { return list.items()[i].bounds; };
  // Items: background, then the three pets.
  const Rect before = boundsOf(2);
  world->Find("pet1")->transform().Translate({0.5f, 0.0f});
  Collect();
  // boundsOf reads the list as it is now, so the same index gives the new place once Collect has
  // run.
  const Rect after = boundsOf(2);
  ASSERT_TRUE(list.changed());
  ASSERT_EQ(list.changedRects().size(), 1u) << "the two places overlap, so they are one";
  const Rect changed = list.changedRects()[0];
  EXPECT_LE(changed.x, before.x);
  EXPECT_GE(changed.x + changed.width, after.x + after.width);
  EXPECT_LE(changed.y, before.y);
  // A pet one unit wide moved by half a unit covers about 1.5 times its own area in both places
  // together. The limit of 3 leaves room for a margin but not for a neighbour.
  EXPECT_LT(changed.width * changed.height, 3.0f * before.width * before.height)
      << "nothing but the sprite's two places";
  // Items 1 and 3 are pet0 and pet2, one on each side of the pet that moved.
  for (size_t other : {1u, 3u}) {
    const Rect r = boundsOf(other);
    EXPECT_TRUE(r.x >= changed.x + changed.width || r.x + r.width <= changed.x)
        << "the pet that stayed, " << other << ", is outside the change";
  }

  // Changes far apart stay apart: the pet between them is not drawn again.
  world->Find("pet0")->transform().Translate({0.0f, -1.0f});
  // One outer pet went down and the other goes up, both before the same Collect. A single
  // rectangle around the two would run across the pet in the middle.
  world->Find("pet2")->transform().Translate({0.0f, 1.0f});
  Collect();
  // At least two and not exactly two, since the old and new place of one pet may or may not be
  // joined.
  EXPECT_GE(list.changedRects().size(), 2u);
  const Rect middle = boundsOf(2);
  for (const Rect& r : list.changedRects()) {
    EXPECT_TRUE(r.x >= middle.x + middle.width || r.x + r.width <= middle.x);
  }
}

TEST_F(DrawListTest, ItemsInAnotherOrderChangeTheWholeCanvas) {
  Collect();
  // The same pictures in the same places, only listed in another order.
  world->Find("pet0")->transform().SetPosition({3.0f, 2.0f});
  // Swapping the outer pets leaves the same pictures on the canvas but exchanges their positions
  // in the list. What overlaps what could then differ anywhere, so the whole canvas counts as
  // changed.
  world->Find("pet2")->transform().SetPosition({-3.0f, 2.0f});
  Collect();
  ASSERT_EQ(list.changedRects().size(), 1u);
  EXPECT_EQ(list.changedRects()[0], (Rect{0, 0, 1080, 1920}));
}

// The pace of the loop reads whether anything but decorations changed: a hopping pet alone
// changes the picture, not the game's.
TEST_F(DrawListTest, ADecorationsChangeAloneIsToldFromTheGames) {
  SceneObject& hopper = *world->Find("pet1");
  SceneObject& pet = *world->Find("pet0");
  Text& label = *world->Find("label")->GetComponent<Text>();
  hopper.GetComponent<SpriteRenderer>()->decoration = true;
  struct Case {
    const char* what;
    std::function<void()> change;
    // Whether something other than a decoration is expected to have changed.
    bool beyondDecoration;
  };
  // The cases build on one another: the hopper goes up, is hidden, comes back, goes down and goes
  // up again, so moving a case changes what the next one starts from.
  const Case cases[] = {
      {"the decoration hops",
       [&] {
         hopper.transform().Translate({0, 0.3f});
       },
       false},
      {"the decoration is hidden", [&] { hopper.SetActive(false); }, false},
      {"the decoration comes back", [&] { hopper.SetActive(true); }, false},
      {"a game sprite moves beside a hop",
       [&] {
         hopper.transform().Translate({0, -0.3f});
         pet.transform().Translate({0, 0.3f});
       },
       true},
      {"a label changes beside a hop",
       [&] {
         hopper.transform().Translate({0, 0.3f});
         label.color = Color::FromHex("#202020");
       },
       true},
  };
  Collect();
  EXPECT_TRUE(list.changedBeyondDecoration()) << "the first frame is wholly new";
  for (const Case& c : cases) {
    c.change();
    Frame();
    Collect();
    EXPECT_TRUE(list.changed()) << c.what;
    EXPECT_EQ(list.changedBeyondDecoration(), c.beyondDecoration) << c.what;
  }
  // With no change made, the answer from the last case must not linger.
  Frame();
  Collect();
  EXPECT_FALSE(list.changedBeyondDecoration()) << "nothing changed";
}

// The sprites' drawing order is kept from frame to frame, and sorted again as soon as an order
// changes or a sprite comes or goes.
TEST_F(DrawListTest, SpritesAreListedInTheirOrderAsItChanges) {
  // Collects afresh and gives the canvas x of the sprites in list order, so the order of the
  // numbers shows the order of drawing.
  const auto spriteXs = [this] {
    Collect();
    std::vector<float> xs;
    for (const DrawItem& item : list.items()) {
      if (item.kind == DrawKind::Sprite) xs.push_back(item.rect.center().x);
    }
    return xs;
  };
  const std::vector<float> byCreation = spriteXs();
  ASSERT_EQ(byCreation.size(), 3u);
  // The pets were created from left to right, so x tells them apart in the checks below.
  ASSERT_LT(byCreation[0], byCreation[1]);
  world->Find("pet0")->GetComponent<SpriteRenderer>()->sortingOrder = 5;
  // With orders 5, 0 and 0 the first pet moves to the end and the other two keep their places.
  EXPECT_EQ(spriteXs(), (std::vector<float>{byCreation[1], byCreation[2], byCreation[0]}));
  world->Find("pet2")->GetComponent<SpriteRenderer>()->sortingOrder = 5;
  // Now pet1 has 0 and the others 5. pet0 comes before pet2 because it was created earlier, not
  // because it was given its 5 earlier.
  EXPECT_EQ(spriteXs(), (std::vector<float>{byCreation[1], byCreation[0], byCreation[2]}))
      << "equal orders keep the order of creation";
  world->Destroy(*world->Find("pet1"));
  Frame();
  EXPECT_EQ(spriteXs(), (std::vector<float>{byCreation[0], byCreation[2]}));
  SceneObject& late = world->CreateObject("late");
  late.AddComponent<SpriteRenderer>()->sprite.emoji = "\xF0\x9F\x90\xB1";
  // 1 lies below the 5 of both remaining pets, so the sprite created last is listed first.
  late.GetComponent<SpriteRenderer>()->sortingOrder = 1;
  EXPECT_EQ(spriteXs().size(), 3u);
  // The late sprite was not moved, and world x 0 is the middle of the canvas, 1080 / 2 = 540.
  EXPECT_EQ(spriteXs()[0], late.transform().position().x + 540.0f) << "the new one lies lowest";
}

// Pictures that hand out emoji at their sized, count what the drawer asks for and keeps, and
// can say that they freed some.
class CountingPictures : public testing::FakePictures {
 public:
  // The drawer's request for a picture is counted here and then answered by the fake as usual.
  float EmojiAspect(std::string_view emoji) override {
    ++asked;
    return FakePictures::EmojiAspect(emoji);
  }
  // Every request gets the same picture, so KeepSizedEmoji can tell by its address that the drawer
  // passes back the one it was given.
  const Picture* SizedEmoji(std::string_view, int, int, bool) override { return &sized_; }
  // A count that grows tells the drawer that pictures it remembers may be gone.
  uint64_t picturesFreed() const override { return freed; }
  void KeepSizedEmoji(const Picture& picture) override {
    EXPECT_EQ(&picture, &sized_);
    ++kept;
  }
  int asked = 0;
  int kept = 0;
  uint64_t freed = 0;

 private:
  Picture sized_{50, 50, 9};
};

// A sprite that stayed as it was is listed again without asking for its picture, the picture
// kept instead; whatever changed the sprite, its view or the pictures asks again, and the list
// is what a drawer listing the frame afresh makes of it.
TEST_F(DrawListTest, AnUnchangedSpriteIsListedAgainWithoutAskingForItsPicture) {
  CountingPictures counting;
  const auto collect = [&] {
    Frame();
    // Cleared after the frame and just before Collect, so the counts cover this one listing.
    counting.asked = counting.kept = 0;
    drawer.Collect(counting, list);
    // A new drawer and list have nothing remembered, so they show what a full listing of the same
    // scene gives.
    CountingPictures freshPictures;
    SceneDrawer fresh;
    DrawList freshList;
    fresh.Collect(freshPictures, freshList);
    EXPECT_EQ(list.items().size(), freshList.items().size());
    // Bounded by both sizes, because the size check above does not stop the test when it fails.
    for (size_t i = 0; i < list.items().size() && i < freshList.items().size(); ++i) {
      EXPECT_EQ(list.items()[i].stamp, freshList.items()[i].stamp) << "item " << i;
      EXPECT_EQ(list.items()[i].bounds, freshList.items()[i].bounds) << "item " << i;
    }
  };
  collect();
  ASSERT_EQ(counting.asked, 3) << "the first frame asks for every pet";
  SpriteRenderer& pet0 = *world->Find("pet0")->GetComponent<SpriteRenderer>();
  struct Case {
    const char* what;
    std::function<void()> change;
    // How many of the three pets must have their picture looked up again.
    int asked;
  };
  // The changes add up from case to case, but each is compared with the collect just before it. A
  // change to one pet costs one request; a moved camera or freed pictures concern all three.
  const Case cases[] = {
      {"nothing changed", [] {}, 0},
      {"a pet moved",
       [this] {
         world->Find("pet1")->transform().Translate({0.5f, 0.0f});
       },
       1},
      {"a pet's colour changed", [&] { pet0.color = Color::FromHex("#80FF80"); }, 1},
      {"a pet's picture changed", [&] { pet0.sprite.emoji = "\xF0\x9F\x90\xB1"; }, 1},
      {"a pet became a decoration", [&] { pet0.decoration = true; }, 1},
      {"the camera moved",
       [] {
         Camera::main()->transform().Translate({0.1f, 0.0f});
       },
       3},
      {"the pictures freed some", [&] { ++counting.freed; }, 3},
  };
  for (const Case& c : cases) {
    c.change();
    collect();
    EXPECT_EQ(counting.asked, c.asked) << c.what;
    // Each pet is either asked for or kept, so the two counts add up to 3. One that was neither
    // could lose its picture while still being drawn.
    EXPECT_EQ(counting.kept, 3 - c.asked) << c.what;
  }
}

// What a control is made of is remembered from frame to frame, and found again as soon as a
// component comes or goes.
TEST_F(DrawListTest, AControlsComponentsAreFoundAgainWhenTheyChange) {
  Collect();
  const size_t before = list.items().size();
  SceneObject& label = *world->Find("label");
  Image* backing = label.AddComponent<Image>();
  Frame();
  Collect();
  ASSERT_EQ(list.items().size(), before + 1);
  // The label's text used to be the last item, at before - 1. The new image takes that index and
  // pushes the text one further.
  EXPECT_EQ(list.items()[before - 1].kind, DrawKind::Fill) << "the new image, under its text";
  // Only the component is destroyed; the label object and its text stay and must be listed as
  // before.
  world->Destroy(*backing);
  Frame();
  Collect();
  EXPECT_EQ(list.items().size(), before);
  EXPECT_EQ(list.items().back().kind, DrawKind::Label);
}

// A button's look reaches its own image and the label under it.
TEST_F(DrawListTest, AButtonsLookTintsItsImageAndItsLabel) {
  Button* button = world->Find("GoToShop")->GetComponent<Button>();
  const Color orange = Color::FromHex("#F0A030");
  struct Case {
    const char* name;
    bool interactable;
    bool cannotAfford;
    bool held;
    ControlLook look;
  };
  // The fourth case sets both flags and shows which wins: a button that is not interactable looks
  // disabled whatever the coins say.
  const Case cases[] = {
      {"normal", true, false, false, ControlLook::Normal},
      {"held down", true, false, true, ControlLook::Pressed},
      {"not interactable", false, false, false, ControlLook::Disabled},
      {"not interactable, even when short of coins", false, true, false, ControlLook::Disabled},
      {"short of coins", true, true, false, ControlLook::CannotAfford},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->interactable = c.interactable;
    button->cannotAfford = c.cannotAfford;
    // The press lands where SetUp placed the button, and the frame that follows takes it in before
    // the look is collected.
    if (c.held) Input::FeedPointerButton(0, true, {540, 1700});
    Frame();
    Collect();
    EXPECT_EQ(
        LookOf(ControlParts::Of(button->gameObject()), button->gameObject(), ControlLook::Normal),
        c.look);
    const std::vector<DrawItem>& items = list.items();
    ASSERT_GE(items.size(), 2u);
    // The button and its label were added last, so their image and text are the last two items.
    const DrawItem& face = items[items.size() - 2];
    const DrawItem& label = items.back();
    // The look is applied to the colour first and the result turned into 8-bit channels, so both
    // sides of the comparison are rounded alike.
    EXPECT_EQ(face.color, Rgba8::From(InLook(orange, c.look)));
    EXPECT_EQ(label.color, Rgba8::From(InLook(Color::kBlack, c.look)));
    // Without this, a look that left the colour as it was would pass the checks above.
    if (c.look != ControlLook::Normal) {
      EXPECT_NE(face.color, Rgba8::From(orange));
    }
    // The pointer is let go and one more frame run, so that the next case does not begin with the
    // button still held.
    if (c.held) Input::FeedPointerButton(0, false, {540, 1700});
    Frame();
  }
}

}  // namespace
}  // namespace engine
