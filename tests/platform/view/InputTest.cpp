/*
 * Feeds pointer, key and text events straight into Input and checks how long each flag lives.
 * This-frame flags are gone once Frame() returns, so PointerReader samples the primary button
 * during Update and the test reads its copies afterwards. The key checks ask Input directly,
 * before and after a frame, and the key names are tested without a world.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "platform/view/Button.h"

namespace engine {
namespace {

// Reads the pointer from inside the frame, as game code does.
class PointerReader : public Behaviour<PointerReader> {
 public:
  bool down = false, held = false, up = false;
  void Update() override {
    down = Input::GetMouseButtonDown(0);
    held = Input::GetMouseButton(0);
    up = Input::GetMouseButtonUp(0);
  }
};

using InputTest = ViewFixture;

TEST_F(InputTest, PressAndReleaseWithinOneFrameBothCountAndStillTap) {
  SceneObject& o = AddElement("QuitGame", {540, 960}, {300, 120});
  int taps = 0;
  o.AddComponent<Button>()->onClick.AddConfigured([&] { ++taps; });
  PointerReader* reader = world->CreateObject("Reader").AddComponent<PointerReader>();
  Frame();

  // Both events arrive before Update runs, so down and up are set together while held already
  // reads false.
  Input::FeedPointerButton(0, true, {540, 960});
  Input::FeedPointerButton(0, false, {540, 960});
  Frame();
  EXPECT_TRUE(reader->down);
  EXPECT_TRUE(reader->up);
  EXPECT_FALSE(reader->held);
  EXPECT_EQ(taps, 1);

  Frame();
  EXPECT_FALSE(reader->down || reader->up) << "this-frame flags end with their frame";

  Input::FeedPointerButton(1, true, {10, 10});
  Frame();
  // Held state outlives the frame and can be read from out here; the down flag has already ended.
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(reader->down) << "the secondary button is not the primary pointer";
  EXPECT_EQ(Input::mousePosition(), (Vec2{10, 10}));
}

TEST_F(InputTest, KeysAndTypedTextLastOneFrameAndHeldKeysStay) {
  Input::FeedKey(Key::L, true);
  Input::FeedKey(Key::L, true);  // key repeat
  Input::FeedText("l");
  // No frame has run yet: feeding sets the flag and the text at once, and the next Frame() clears
  // both.
  EXPECT_TRUE(Input::GetKeyDown(Key::L));
  EXPECT_EQ(Input::inputString(), "l");
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::L));
  EXPECT_FALSE(Input::GetKeyDown(Key::L));
  EXPECT_EQ(Input::inputString(), "");
  Input::FeedKey(Key::L, false);
  EXPECT_TRUE(Input::GetKeyUp(Key::L));
  EXPECT_FALSE(Input::GetKey(Key::L));
}

TEST(KeyTest, NamesReadBackAndUnknownNamesAreRejected) {
  for (Key key : {Key::A, Key::Z, Key::Digit0, Key::Digit9, Key::Return, Key::Space, Key::LeftArrow,
                  Key::Delete, Key::Shift}) {
    SCOPED_TRACE(KeyName(key));
    EXPECT_EQ(KeyFromName(KeyName(key)), key);
  }
  EXPECT_EQ(KeyFromName("r"), Key::R);
  EXPECT_EQ(KeyFromName("enter"), Key::Return);
  for (const char* bad : {"", "F13", "?", "Ctrl"}) EXPECT_EQ(KeyFromName(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace engine
