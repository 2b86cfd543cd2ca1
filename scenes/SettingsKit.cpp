/*
 * Builds the settings card, hidden at first, and the gear button that opens it. The state and the
 * operations belong to a SettingsMenu component; the code here lays out widgets and links them in
 * both directions. Buttons and the mute switch reach the component through a handle, and the
 * component gets handles to the value texts, the switch, the note and the panel it has to change.
 */
#include "scenes/SettingsKit.h"

#include "platform/view/Toggle.h"
#include "scenes/UiKit.h"
#include "shell/SettingsMenu.h"

namespace {

using engine::Vec2;

const char* const kGearEmoji = "\xE2\x9A\x99\xEF\xB8\x8F";  // ⚙️
const char* const kMusicEmoji = "\xF0\x9F\x8E\xB5";         // 🎵
const char* const kSpeakerEmoji = "\xF0\x9F\x94\x8A";       // 🔊
const char* const kMutedEmoji = "\xF0\x9F\x94\x87";         // 🔇
const char* const kBulbEmoji = "\xF0\x9F\x92\xA1";          // 💡
const char* const kCheckEmoji = "\xE2\x9C\x85";             // ✅

// The card's layout, relative to its centre on the 1080 x 1920 canvas.
constexpr Vec2 kCardSize{900.0f, 1240.0f};
// Row centres: negative is above the card's centre. The card reaches 620 either way, so the Close
// button, 160 high at 500, ends at 580 and stays inside.
constexpr float kTitleY = -500.0f;
constexpr float kMusicY = -310.0f;
constexpr float kEffectsY = -130.0f;
constexpr float kMuteY = 50.0f;
constexpr float kHintsY = 250.0f;
constexpr float kNoteY = 370.0f;
constexpr float kCloseY = 500.0f;
constexpr Vec2 kStepSize{140.0f, 140.0f};
constexpr Vec2 kWideButton{720.0f, 160.0f};

using Operation = void (SettingsMenu::*)();

// "Music   [-]  80%  [+]": the label on the left, the value between its two buttons.
engine::Text& AddVolumeRow(engine::World& w, engine::SceneObject& card, const char* emoji,
                           const char* label, const char* prefix, float y,
                           engine::Handle<SettingsMenu> menu, Operation down, Operation up) {
  // The prefix builds the object names: "music" gives "musicEmoji", "musicLabel" and "musicText".
  ui::AddEmojiImage(w, card, std::string(prefix) + "Emoji", emoji, {-370.0f, y}, {90.0f, 90.0f});
  ui::AddLabel(w, card, std::string(prefix) + "Label", label, {-180.0f, y}, {260.0f, 120.0f},
               ui::type::kBody, ui::palette::kInk, engine::TextAlignment::Left);
  const std::string name = prefix;
  // Anything but "music" gets the Effects names, so a third volume row would need its own case
  // here and for the up button.
  ui::AddButton(w, card, (name == "music" ? "MusicDown" : "EffectsDown"),
                {.emoji = "", .label = "\xE2\x88\x92", .fontSize = ui::type::kTitle}, {60.0f, y},
                kStepSize, menu, down);
  // The value exactly fills the space between the buttons: minus ends at 60 + 70 = 130, the text
  // spans 130 to 290, and plus starts at 360 - 70 = 290. It starts empty; the caller passes its
  // handle to the menu.
  engine::Text& value =
      ui::AddLabel(w, card, name + "Text", "", {210.0f, y}, {160.0f, 120.0f}, ui::type::kBody);
  value.bold = true;
  ui::AddButton(w, card, (name == "music" ? "MusicUp" : "EffectsUp"),
                {.emoji = "", .label = "+", .fontSize = ui::type::kTitle}, {360.0f, y}, kStepSize,
                menu, up);
  return value;
}

}  // namespace

SettingsMenu& AddSettingsMenu(engine::World& w, engine::SceneObject& canvas, Vec2 gearCenter,
                              Vec2 gearSize) {
  // The component sits on an object of its own, outside the panel, so hiding the panel does not
  // deactivate the component that has to open it again.
  auto* menu = w.CreateObject("SettingsMenu").AddComponent<SettingsMenu>();
  const engine::Handle<SettingsMenu> handle = menu->self();
  ui::AddButton(w, canvas, "OpenSettings",
                {.emoji = kGearEmoji, .label = "", .color = ui::palette::kPanel}, gearCenter,
                gearSize, handle, &SettingsMenu::Open);

  engine::SceneObject& shade = ui::AddShade(w, canvas, "settingsPanel").gameObject();
  engine::SceneObject& card = ui::AddPanel(w, shade, "card", {0.0f, 0.0f}, kCardSize).gameObject();
  ui::AddLabel(w, card, "title", "Settings", {0.0f, kTitleY}, {800.0f, 130.0f}, ui::type::kTitle)
      .bold = true;

  // The row returns its value text, and the menu keeps a handle to it so that the number can be
  // rewritten after a step.
  menu->musicText = AddVolumeRow(w, card, kMusicEmoji, "Music", "music", kMusicY, handle,
                                 &SettingsMenu::MusicDown, &SettingsMenu::MusicUp)
                        .self();
  menu->effectsText = AddVolumeRow(w, card, kSpeakerEmoji, "Effects", "effects", kEffectsY, handle,
                                   &SettingsMenu::EffectsDown, &SettingsMenu::EffectsUp)
                          .self();

  // The mute switch, drawn as the room's lamp switch is: a check box, an emoji, a word.
  engine::SceneObject& mute = ui::AddRect(w, card, "muteToggle", {0.0f, kMuteY}, {720.0f, 130.0f});
  auto* toggle = mute.AddComponent<engine::Toggle>();
  // A lambda rather than a plain member pointer, because SetMuteAll takes the switch's new value
  // while the buttons' operations take no argument. The handle is checked in case the menu has
  // gone.
  toggle->onValueChanged.AddConfigured([handle](bool on) {
    if (SettingsMenu* m = handle.get()) m->SetMuteAll(on);
  });
  ui::AddEmojiImage(w, mute, "emoji", kMutedEmoji, {-160.0f, 0.0f}, {90.0f, 90.0f});
  ui::AddLabel(w, mute, "label", "Mute all", {90.0f, 0.0f}, {400.0f, 120.0f}, ui::type::kBody,
               ui::palette::kInk, engine::TextAlignment::Left);
  menu->muteToggle = toggle->self();

  ui::AddButton(
      w, card, "ShowHintsAgain",
      {.emoji = kBulbEmoji, .label = "Show hints again", .color = ui::palette::kButtonCool},
      {0.0f, kHintsY}, kWideButton, handle, &SettingsMenu::ShowHintsAgain);
  // An object that holds both the tick and the words, so the menu can show or hide them together.
  engine::SceneObject& note =
      ui::AddRect(w, card, "hintsAgainNote", {0.0f, kNoteY}, {720.0f, 80.0f});
  ui::AddEmojiImage(w, note, "emoji", kCheckEmoji, {-250.0f, 0.0f}, {60.0f, 60.0f});
  ui::AddLabel(w, note, "label", "The hints will show again", {40.0f, 0.0f}, {520.0f, 80.0f},
               ui::type::kSmall);
  // Hidden separately from the panel, so opening the settings does not by itself bring up the
  // confirmation.
  note.SetActive(false);
  menu->hintsAgainNote = note.handle();

  ui::AddButton(w, card, "CloseSettings", {.emoji = "", .label = "Close"}, {0.0f, kCloseY},
                kWideButton, handle, &SettingsMenu::Close)
      .isCancel = true;

  // The shade is the parent of the card, so this hides the whole panel; the gear button hangs on
  // the canvas and stays visible.
  shade.SetActive(false);
  menu->panel = shade.handle();
  return *menu;
}
