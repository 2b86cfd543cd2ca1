#include "scenes/ShopSceneKit.h"

#include "scenes/PetKit.h"
#include "scenes/ShellKit.h"
#include "scenes/StatusKit.h"
#include "scenes/UiKit.h"
#include "shell/ShopController.h"

namespace {

const char* const kHomeEmoji = "\xF0\x9F\x8F\xA0";

void AddHeader(engine::World& w, engine::SceneObject& canvas, const ShopSceneDef& def) {
  engine::SceneObject& header =
      ui::AddPanel(w, canvas, "header", {540.0f, 150.0f}, {1020.0f, 260.0f}).gameObject();
  ui::AddEmojiImage(w, header, "shopEmoji", def.emoji, {-380.0f, -40.0f}, {130.0f, 130.0f});
  ui::AddLabel(w, header, "title", def.title, {40.0f, -40.0f}, {700.0f, 120.0f}, ui::type::kTitle);

  AddCoins(w, header, {0.0f, 75.0f}, {340.0f, 86.0f});
}

}  // namespace

engine::SceneObject& AddShopBasics(engine::World& w, const ShopSceneDef& def) {
  ui::AddCamera(w, 5.0f, def.background);
  AddPetLife(w, {.shown = false});
  AddAudioManager(w, shellkit::kShopSounds);
  AddNavigation(w);

  engine::SceneObject& canvas = ui::AddCanvas(w);
  AddHeader(w, canvas, def);
  ui::AddButton(w, canvas, "BackToMain", {.emoji = kHomeEmoji, .label = "Room"}, {540.0f, 1800.0f},
                {420.0f, 150.0f}, [] {
                  if (ShopController* nav = ShopController::instance.get()) nav->BackToMain();
                });
  return canvas;
}
