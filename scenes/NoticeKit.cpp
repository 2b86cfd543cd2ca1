/*
 * Builds notices from UiKit widgets and connects each to the pet component that drives it. A
 * builder creates the panel with its texts, picture or bars, then stores handles to them in the
 * component's fields. The card, the banner and the hint are left inactive, waiting for their
 * component to show them, while the play strip is visible from the start.
 */
#include "scenes/NoticeKit.h"

#include <utility>

#include "pet/AwayCard.h"
#include "pet/FirstTimeHint.h"
#include "pet/IllBanner.h"
#include "pet/LowNeedMark.h"
#include "pet/PetUIController.h"
#include "platform/core/Handle.h"
#include "scenes/UiKit.h"

namespace {

using engine::Vec2;

const char* const kClinicEmoji = "\xF0\x9F\x8F\xA5";
const char* const kPointEmoji = "\xF0\x9F\x91\x86";
const char* const kFoodEmoji = "\xF0\x9F\x8D\x96";
const char* const kEnergyEmoji = "\xE2\x9A\xA1";

// A warm amber strip, dark ink on it.
constexpr engine::Color kWarning{1.0f, 0.86f, 0.62f, 0.97f};
constexpr engine::Color kHintPanel{1.0f, 0.98f, 0.93f, 0.92f};

}  // namespace

// The component sits on the canvas and not on the card, so hiding the card leaves the component's
// own object active.
void AddAwayCard(engine::World& w) {
  engine::SceneObject& canvas = ui::AddCanvas(w, notices::kCardCanvasOrder, "awayCanvas");
  auto* away = canvas.AddComponent<AwayCard>();
  engine::SceneObject& shade = ui::AddShade(w, canvas, "awayCard").gameObject();
  engine::SceneObject& card =
      ui::AddPanel(w, shade, "card", {0.0f, 0.0f}, {920.0f, 1180.0f}).gameObject();
  ui::AddLabel(w, card, "title", "Welcome back!", {0.0f, -480.0f}, {840.0f, 110.0f},
               ui::type::kHeading)
      .bold = true;
  away->awayText = ui::AddLabel(w, card, "awayText", "", {0.0f, -370.0f}, {840.0f, 80.0f}).self();
  away->needsText =
      ui::AddLabel(w, card, "needsText", "", {0.0f, -130.0f}, {840.0f, 320.0f}).self();
  away->newsText =
      ui::AddLabel(w, card, "newsText", "", {0.0f, 170.0f}, {840.0f, 240.0f}, ui::type::kBody)
          .self();
  // The button holds a handle, not a pointer, and checks it on every tap, so a tap does nothing
  // once the component is gone.
  const engine::Handle<AwayCard> handle = away->self();
  ui::AddButton(w, card, "CloseAwayCard", {.emoji = "", .label = "OK", .color = ui::palette::kGood},
                {0.0f, 440.0f}, {420.0f, 160.0f}, [handle] {
                  if (AwayCard* a = handle.get()) a->Close();
                });
  // The handle is to the shade, the card's parent, so switching this one object hides the dimming
  // and the card together.
  away->card = shade.handle();
  shade.SetActive(false);
}

void AddIllBanner(engine::World& w, engine::SceneObject& canvas, Vec2 center, Vec2 size) {
  engine::Image& banner = ui::AddPanel(w, canvas, "illBanner", center, size, kWarning);
  banner.raycastTarget = false;
  // Picture and text are placed from the strip's height. At 1000 x 100 the picture is centred at
  // -445 and spans -480 to -410; the text is 870 wide around 35, from -400 to 470. The width must
  // exceed 1.3 heights or no room is left for the text.
  ui::AddEmojiImage(w, banner.gameObject(), "clinic", kClinicEmoji,
                    {-size.x * 0.5f + size.y * 0.55f, 0.0f}, {size.y * 0.7f, size.y * 0.7f});
  engine::Text& line = ui::AddLabel(w, banner.gameObject(), "illText", "", {size.y * 0.35f, 0.0f},
                                    {size.x - size.y * 1.3f, size.y}, ui::type::kSmall);
  line.bold = true;
  // Kept on an object of its own, because the banner's object is inactive whenever the banner is
  // hidden.
  auto* ill = w.CreateObject("IllBanner").AddComponent<IllBanner>();
  ill->banner = banner.gameObject().handle();
  ill->line = line.self();
  banner.gameObject().SetActive(false);
}

void AddHint(engine::World& w, engine::SceneObject& canvas, const char* id, std::string text,
             Vec2 center, Vec2 size, std::function<bool()> when) {
  engine::Image& panel =
      ui::AddPanel(w, canvas, std::string("hint ") + id, center, size, kHintPanel);
  panel.raycastTarget = false;
  ui::AddEmojiImage(w, panel.gameObject(), "point", kPointEmoji,
                    {-size.x * 0.5f + size.y * 0.55f, 0.0f}, {size.y * 0.7f, size.y * 0.7f});
  ui::AddLabel(w, panel.gameObject(), "hintText", std::move(text), {size.y * 0.35f, 0.0f},
               {size.x - size.y * 1.3f, size.y}, ui::type::kSmall);
  // The id goes into both object names, which keeps several hints in one scene apart. An empty
  // `when` is passed on as it is.
  auto* hint = w.CreateObject(std::string("FirstTimeHint ") + id).AddComponent<FirstTimeHint>();
  hint->hintId = id;
  hint->hint = panel.gameObject().handle();
  hint->when = std::move(when);
  panel.gameObject().SetActive(false);
}

void AddPlayStrip(engine::World& w, engine::SceneObject& canvas, Vec2 center) {
  // Left of the pause button in the bottom right corner.
  constexpr Vec2 kStripSize{830.0f, 110.0f};
  engine::Image& strip = ui::AddPanel(w, canvas, "playStrip", center, kStripSize);
  strip.raycastTarget = false;
  auto* panel = strip.gameObject().AddComponent<PetUIController>();
  // `x` is the middle of an icon and bar pair, not of the bar. For x = -200 the icon spans -395 to
  // -325 and the bar -305 to -25; for x = 210 they span 15 to 85 and 105 to 385, inside the
  // strip's half width of 415.
  const auto bar = [&](const char* name, const char* emoji, float x, engine::Color fill) {
    ui::AddEmojiImage(w, strip.gameObject(), std::string(name) + " icon", emoji, {x - 160.0f, 0.0f},
                      {70.0f, 70.0f});
    return ui::AddBar(w, strip.gameObject(), name, {x + 35.0f, 0.0f}, {280.0f, 44.0f}, fill).self();
  };
  panel->foodBar = bar("playFood", kFoodEmoji, -200.0f, {0.96f, 0.58f, 0.30f, 1.0f});
  panel->energyBar = bar("playEnergy", kEnergyEmoji, 210.0f, {0.48f, 0.78f, 0.38f, 1.0f});
}
