/*
 * Builds the pause button and the panel it opens, and ties both to one PauseMenu component. The
 * component is created first, since all three buttons call it through its handle, and the panel is
 * handed over last, already hidden.
 */
#include "scenes/PauseKit.h"

#include "scenes/UiKit.h"
#include "shell/DeathMenu.h"
#include "shell/PauseMenu.h"

namespace {

using engine::Vec2;

const char* const kPauseEmoji = "\xE2\x8F\xB8\xEF\xB8\x8F";  // ⏸️
const char* const kPlayEmoji = "\xE2\x96\xB6\xEF\xB8\x8F";   // ▶️
const char* const kGamesEmoji = "\xF0\x9F\x8E\xAE";          // 🎮

// Out of the way of every board, in reach of a right thumb.
constexpr Vec2 kPauseButtonAt{975.0f, 1815.0f};
constexpr Vec2 kPauseButtonSize{150.0f, 150.0f};
constexpr Vec2 kCardSize{880.0f, 760.0f};
// On the card, whose y points down, the two buttons span -135 to 55 and 105 to 295, which leaves
// 50 between them and 85 below.
constexpr Vec2 kButtonSize{720.0f, 190.0f};

}  // namespace

PauseMenu& AddPauseMenu(engine::World& w, engine::SceneObject& canvas, DeathMenu& end) {
  auto* menu = w.CreateObject("PauseMenu").AddComponent<PauseMenu>();
  const engine::Handle<PauseMenu> handle = menu->self();
  // Quit needs the end panel, so `end` must already exist when this is called.
  menu->deathMenu = end.self();

  // Esc pauses while the game runs, and resumes it from the panel.
  engine::Button& pause = ui::AddButton(
      w, canvas, "PauseGame", {.emoji = kPauseEmoji, .label = "", .color = ui::palette::kPanel},
      kPauseButtonAt, kPauseButtonSize, handle, &PauseMenu::Pause);
  pause.isCancel = true;
  menu->pauseButton = pause.gameObject().handle();

  engine::SceneObject& shade = ui::AddShade(w, canvas, "pausePanel").gameObject();
  engine::SceneObject& card = ui::AddPanel(w, shade, "card", {0.0f, 0.0f}, kCardSize).gameObject();
  ui::AddLabel(w, card, "title", "Paused", {0.0f, -250.0f}, {800.0f, 140.0f}, ui::type::kTitle)
      .bold = true;
  ui::AddButton(w, card, "Resume", {.emoji = kPlayEmoji, .label = "Resume"}, {0.0f, -40.0f},
                kButtonSize, handle, &PauseMenu::Resume)
      .isCancel = true;
  ui::AddButton(w, card, "Quit",
                {.emoji = kGamesEmoji, .label = "Quit", .color = ui::palette::kButtonCool},
                {0.0f, 200.0f}, kButtonSize, handle, &PauseMenu::Quit);
  // Resume is a cancel button too, so the panel starts inactive, leaving PauseGame as the active
  // one of the two.
  shade.SetActive(false);
  menu->panel = shade.handle();
  return *menu;
}
