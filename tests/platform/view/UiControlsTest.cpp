/*
 * Drives buttons, toggles, images, text fields and layouts through whole frames and checks what a
 * player would notice. Most tests place elements on the fixture's canvas, tap or type through
 * Input, and let the dispatch find the control that reacts; the callbacks write into local
 * counters or lists that are compared afterwards. Layout results are read only after a Frame(),
 * since that is when children are placed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "platform/view/Button.h"
#include "platform/view/EventSystem.h"
#include "platform/view/GridLayout.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/Toggle.h"
#include "platform/view/VerticalLayout.h"

namespace engine {
namespace {

// Centre of the 1080 by 1920 area that the full-size cover below spans. With the canvas at the
// origin it serves both as an element's local position and as a tap point.
constexpr Vec2 kMiddle{540, 960};

using UiControlsTest = ViewFixture;

TEST_F(UiControlsTest, RemoveAllListenersKeepsTheConfiguredActions) {
  SceneObject& o = AddElement("GoToShop", kMiddle, {300, 120});
  Button* button = o.AddComponent<Button>();
  std::vector<std::string> calls;
  button->onClick.AddConfigured([&] { calls.push_back("configured"); });
  button->onClick.AddListener([&] {
    calls.push_back("runtime");
    // Added during the tap: runs from the next tap on.
    button->onClick.AddListener([&] { calls.push_back("late"); });
  });

  Tap(kMiddle);
  EXPECT_EQ(calls, (std::vector<std::string>{"configured", "runtime"}));
  EXPECT_EQ(EventSystem::currentSelected().get(), &o);

  // Drops the first listener and the "late" one it added during the tap; only the configured
  // action is left to run.
  button->onClick.RemoveAllListeners();
  calls.clear();
  Tap(kMiddle);
  EXPECT_EQ(calls, (std::vector<std::string>{"configured"}));
}

TEST_F(UiControlsTest, TapsReachOnlyTheTopmostShownControl) {
  struct Case {
    const char* situation;
    bool coverWithImage;
    bool coverIsRaycastTarget;
    bool hideButton;
    bool interactable;
    bool tapped;
  };
  const Case cases[] = {
      {"bare button", false, false, false, true, true},
      {"under a raycast-target image", true, true, false, true, false},
      {"under an image that lets taps through", true, false, false, true, true},
      {"hidden", false, false, true, true, false},
      {"not interactable", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    SceneObject& o = AddElement("HealPet", kMiddle, {300, 120});
    Button* button = o.AddComponent<Button>();
    button->interactable = c.interactable;
    int taps = 0;
    button->onClick.AddConfigured([&] { ++taps; });
    SceneObject* cover = nullptr;
    if (c.coverWithImage) {
      // Made later under the same canvas, so drawn on top.
      cover = &AddElement("buyMenu", kMiddle, {1080, 1920});
      cover->AddComponent<Image>()->raycastTarget = c.coverIsRaycastTarget;
    }
    o.SetActive(!c.hideButton);
    Tap(kMiddle);
    EXPECT_EQ(taps, c.tapped ? 1 : 0);
    // The configured action refers to this round's taps, so the button must be gone before a later
    // round taps the same spot. In the hidden case nothing would cover a leftover button.
    world->Destroy(o);
    if (cover) world->Destroy(*cover);
    Frame();
  }
}

TEST_F(UiControlsTest, HigherCanvasWinsAndAChildImageTapsItsButton) {
  SceneObject& low = AddElement("Low", kMiddle, {300, 120});
  int lowTaps = 0;
  low.AddComponent<Button>()->onClick.AddConfigured([&] { ++lowTaps; });

  SceneObject& popupRoot = world->CreateObject("Popup");
  popupRoot.AddComponent<Canvas>()->sortingOrder = 5;
  SceneObject& high = AddElement("DisableMenu", kMiddle, {200, 100}, &popupRoot);
  int highTaps = 0;
  high.AddComponent<Button>()->onClick.AddConfigured([&] { ++highTaps; });
  // Placed relative to its parent, so it covers the middle of the button and lies under the tap.
  // The icon has no Button of its own; the tap has to pass up to the parent's.
  AddElement("Icon", {0, 0}, {80, 80}, &high).AddComponent<Image>();
  // The lower canvas was created first but lies below: sortingOrder decides.
  canvas->GetComponent<Canvas>()->sortingOrder = 0;

  Tap(kMiddle);
  EXPECT_EQ(highTaps, 1);
  EXPECT_EQ(lowTaps, 0);
}

TEST_F(UiControlsTest, ReleaseAwayFromThePressedControlIsNoTapAndATapOnNothingClearsSelection) {
  SceneObject& o = AddElement("BackToMain", kMiddle, {300, 120});
  int taps = 0;
  o.AddComponent<Button>()->onClick.AddConfigured([&] { ++taps; });
  Input::FeedPointerButton(0, true, kMiddle);
  Frame();
  // The button spans x 390 to 690 and y 900 to 1020, so this release falls outside it.
  Input::FeedPointerButton(0, false, {100, 100});
  Frame();
  EXPECT_EQ(taps, 0);

  // Selects the button first, so that the tap on empty space has a selection to clear.
  Tap(kMiddle);
  EXPECT_EQ(EventSystem::currentSelected().get(), &o);
  Tap({100, 100});
  EXPECT_FALSE(EventSystem::currentSelected());
}

TEST_F(UiControlsTest, ToggleFiresOnlyOnChangeAndNotWithoutNotify) {
  SceneObject& o = AddElement("toggleLight", kMiddle, {120, 120});
  Toggle* toggle = o.AddComponent<Toggle>();
  std::vector<bool> seen;
  toggle->onValueChanged.AddConfigured([&](bool on) { seen.push_back(on); });

  // The toggle starts off, so this changes nothing. The next call does switch it on, but silently,
  // which leaves SetIsOn(true) without a change to report. The two taps then flip it off and on
  // again, giving {false, true}.
  toggle->SetIsOn(false);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(seen.empty());
  toggle->SetIsOn(true);
  EXPECT_TRUE(seen.empty()) << "already on";
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(UiControlsTest, FillAmountIsClampedToZeroToOne) {
  Image* image = AddElement("bar", kMiddle, {500, 40}).AddComponent<Image>();
  // NaN compares false with every number, so a clamp built on comparisons alone could let it
  // through; here it has to end as 0.
  const std::pair<float, float> cases[] = {
      {-1.0f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}, {NAN, 0.0f}};
  for (auto [given, kept] : cases) {
    SCOPED_TRACE(given);
    image->SetFillAmount(given);
    EXPECT_EQ(image->fillAmount(), kept);
  }
}

// Adds one text field in the middle and records each text its onEndEdit reports. The field lives
// in the world and is gone after TearDown.
class TextFieldTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    field = AddElement("petNameInput", kMiddle, {600, 120}).AddComponent<InputField>();
    field->onEndEdit.AddConfigured([this](std::string text) { ended.push_back(text); });
  }
  InputField* field = nullptr;
  std::vector<std::string> ended;
};

TEST_F(TextFieldTest, TapFocusesTypingAppendsBackspaceRemovesWholeCharacterReturnEnds) {
  EXPECT_FALSE(TouchScreenKeyboard::TextInputWanted());
  Type("x");
  EXPECT_EQ(field->text(), "") << "typing reaches only a focused field";

  Tap(kMiddle);
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(TouchScreenKeyboard::TextInputWanted());
  EXPECT_EQ(field->keyboard().status(), TouchScreenKeyboard::Status::Visible);

  Type("Ren\xC3\xA9");  // "René", the é as two bytes
  EXPECT_EQ(field->text(), "Ren\xC3\xA9");
  // Must take both bytes of the é; removing one would leave a cut-off UTF-8 sequence in the text.
  PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "Ren");
  Type("e");
  PressKey(Key::Return);
  EXPECT_EQ(ended, (std::vector<std::string>{"Rene"}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->keyboard().status(), TouchScreenKeyboard::Status::Done);
  EXPECT_EQ(field->keyboard().text(), "Rene");
  EXPECT_FALSE(TouchScreenKeyboard::TextInputWanted());

  PressKey(Key::Return);
  EXPECT_EQ(ended.size(), 1u) << "an ended edit does not end again";
}

TEST_F(TextFieldTest, TapElsewhereEndsTheEditAndHidingDropsFocusSilently) {
  Tap(kMiddle);
  Type("Bo");
  Tap({50, 50});
  EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
  EXPECT_FALSE(field->isFocused());

  Tap(kMiddle);
  // Takes effect without a frame. Unlike the tap elsewhere, hiding cancels the keyboard and
  // reports no end, so ended keeps its single entry.
  field->gameObject().SetActive(false);
  EXPECT_FALSE(TouchScreenKeyboard::TextInputWanted());
  EXPECT_EQ(field->keyboard().status(), TouchScreenKeyboard::Status::Canceled);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(TextFieldTest, CharacterLimitCountsCharactersAndBadInputIsDropped) {
  field->characterLimit = 4;
  std::vector<std::string> changes;
  field->onValueChanged.AddListener([&](std::string text) { changes.push_back(text); });
  Tap(kMiddle);
  Type("\xC3\xA9t\xC3\xA9");        // "été": 3 characters, 5 bytes
  Input::FeedText("\x01\xFF\xC3");  // a control character, a stray byte, a cut-off sequence
  Frame();
  // Three of the four characters are used, so "a" still fits and "b" is dropped. The changes are
  // é, t, é and a: four events, none for the bad bytes or for "b".
  Type("ab");
  // The literal is split because a hex escape takes in every hex digit after it, and "a" would be
  // read as part of \xA9.
  EXPECT_EQ(field->text(),
            "\xC3\xA9t\xC3\xA9"
            "a");
  EXPECT_EQ(changes.size(), 4u) << "no change event for input that changed nothing";
  field->SetText("abcdefgh");
  EXPECT_EQ(field->text(), "abcd");
}

TEST_F(UiControlsTest, LayoutsPlaceShownChildrenAndFollowChanges) {
  SceneObject& list = AddElement("foodInventory", kMiddle, {600, 1000});
  auto* layout = list.AddComponent<VerticalLayout>();
  layout->spacing = 10;
  layout->padding.top = 20;
  SceneObject& a = AddElement("Bone", {}, {400, 100}, &list);
  SceneObject& b = AddElement("Fish", {}, {400, 200}, &list);
  SceneObject& c = AddElement("Milk", {}, {400, 100}, &list);
  b.SetActive(false);
  Frame();
  // Local y grows downwards from the list's centre: the upper edge of a 1000 high list is at -500,
  // and the padding adds 20. Bone, 100 high, is centred 50 below that. Hidden Fish takes up
  // neither height nor spacing, so Milk follows after one gap of 10.
  const float top = -500 + 20;
  EXPECT_EQ(a.transform().localPosition(), (Vec2{0, top + 50}));
  EXPECT_EQ(c.transform().localPosition(), (Vec2{0, top + 100 + 10 + 50}));
  b.SetActive(true);
  Frame();
  EXPECT_EQ(b.transform().localPosition(), (Vec2{0, top + 110 + 100}));
  EXPECT_EQ(c.transform().localPosition(), (Vec2{0, top + 110 + 210 + 50}));
  EXPECT_EQ(c.GetComponent<RectTransform>()->rect().center(), (kMiddle + Vec2{0, top + 370}));

  SceneObject& board = AddElement("Board", kMiddle, {420, 420});
  auto* grid = board.AddComponent<GridLayout>();
  grid->cellSize = {100, 100};
  grid->spacing = {10, 10};
  grid->columns = 4;
  std::vector<SceneObject*> cards;
  for (int i = 0; i < 5; ++i) cards.push_back(&AddElement(std::to_string(i), {}, {1, 1}, &board));
  Frame();
  // The board reaches 210 to each side, so the first centre is -210 + 50 = -160. Cells step by
  // 110: the fourth is at -160 + 330 = 170, and the fifth wraps to y = -50. Four columns need 430,
  // and the configured count holds although the board is only 420 wide.
  EXPECT_EQ(cards[0]->transform().localPosition(), (Vec2{-160, -160}));
  EXPECT_EQ(cards[3]->transform().localPosition(), (Vec2{170, -160}));
  EXPECT_EQ(cards[4]->transform().localPosition(), (Vec2{-160, -50}));
  // The cards were made 1 by 1; the grid sets their size to its cell size.
  EXPECT_EQ(cards[4]->GetComponent<RectTransform>()->size, (Vec2{100, 100}));
}

}  // namespace
}  // namespace engine
