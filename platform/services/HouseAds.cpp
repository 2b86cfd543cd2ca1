/*
 * Builds the ad from ordinary scene objects under one root canvas and keeps a handle to that root.
 * DoShow gives up when DoIsReady is false, so initialisation has to come first and a second
 * overlay cannot open over a live one. The close button starts hidden; a routine started from the
 * root shows it later, and a click on it destroys the root. No code here resets the stored handle:
 * it reads as empty once its object is gone, and that makes the service ready again.
 */
#include "platform/services/HouseAds.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/view/Button.h"
#include "platform/view/Canvas.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"

namespace engine {
namespace {

constexpr const char* kPetEmoji = "\xF0\x9F\x90\xB6";  // dog face
constexpr const char* kCloseMark = "\xE2\x9C\x95";     // ✕
constexpr const char* kPitch = "Your pet is waiting for you! Feed it, play with it, watch it grow.";
constexpr float kCloseSizePx = 140.0f;
constexpr float kCloseMarginPx = 40.0f;

// Shows the overlay's close button once the player has looked at the ad for a while.
class HouseAdCloseTimer : public Behaviour<HouseAdCloseTimer> {
 public:
  // Has to be set before Start runs, which copies it into the routine. With an empty handle the
  // routine still waits but shows nothing.
  Handle<SceneObject> closeButton;

  void Start() override { StartRoutine(ShowCloseLater(closeButton)); }

 private:
  // Static and given the handle by value, so the coroutine holds its own copy and does not touch
  // the component after the wait. The overlay may have gone with its scene by then, hence the
  // check on the handle.
  static Routine ShowCloseLater(Handle<SceneObject> button) {
    co_await Wait(HouseAds::kCloseDelaySeconds);
    if (button) button->SetActive(true);
  }
};

// The position is local to the parent, so the close mark passes {} to sit in the middle of its
// button.
SceneObject& AddRect(World& world, const char* name, SceneObject& parent, Vec2 centrePx,
                     Vec2 sizePx) {
  SceneObject& o = world.CreateObject(name, &parent);
  o.transform().SetLocalPosition(centrePx);
  o.AddComponent<RectTransform>()->size = sizePx;
  return o;
}

}  // namespace

void HouseAds::DoInitialise(const std::string& /*gameId*/, bool /*testMode*/) {
  initialised_ = true;
}

bool HouseAds::DoShow() {
  if (!DoIsReady()) return false;
  World* world = World::CurrentOrNull();
  if (!world) {
    Log::Error("HouseAds: no running world to show the ad in; nothing shown");
    return false;
  }

  SceneObject& root = world->CreateObject("HouseAd");
  root.AddComponent<Canvas>()->sortingOrder = kSortingOrder;

  const Vec2 screen{kCanvasWidth, kCanvasHeight};
  SceneObject& backdrop = AddRect(*world, "HouseAdBackdrop", root, screen / 2.0f, screen);
  Image* dark = backdrop.AddComponent<Image>();
  dark->color = Color{0.05f, 0.05f, 0.1f, 0.92f};
  dark->raycastTarget = true;

  SceneObject& pet =
      AddRect(*world, "HouseAdPet", root, {kCanvasWidth / 2.0f, 760.0f}, {480.0f, 480.0f});
  Image* petImage = pet.AddComponent<Image>();
  petImage->sprite = Sprite{"HouseAdPet", kPetEmoji, SpriteShape::None, Color::kWhite};
  petImage->raycastTarget = false;

  SceneObject& pitch =
      AddRect(*world, "HouseAdText", root, {kCanvasWidth / 2.0f, 1180.0f}, {900.0f, 260.0f});
  Text* line = pitch.AddComponent<Text>();
  line->text = kPitch;
  line->fontSize = 64.0f;
  line->color = Color::kWhite;
  line->bold = true;

  // 40 + 140 / 2 = 110, so the button's centre lies 110 px in from the right edge and 110 px from
  // y = 0, which leaves the 40 px margin on both sides.
  const float closeCentre = kCloseMarginPx + kCloseSizePx / 2.0f;
  SceneObject& close =
      AddRect(*world, "HouseAdClose", root, {kCanvasWidth - closeCentre, closeCentre},
              {kCloseSizePx, kCloseSizePx});
  close.AddComponent<Image>()->color = Color{1.0f, 1.0f, 1.0f, 0.9f};
  const Handle<SceneObject> overlay = root.handle();
  auto* closer = close.AddComponent<Button>();
  // The listener outlives this call, so it holds a handle and not a reference to the local root.
  closer->onClick.AddListener([overlay] {
    if (overlay) overlay->world().Destroy(*overlay);
  });
  // Once it shows, Esc closes the ad as the close button does.
  closer->isCancel = true;
  SceneObject& mark = AddRect(*world, "HouseAdCloseMark", close, {}, {kCloseSizePx, kCloseSizePx});
  Text* markText = mark.AddComponent<Text>();
  markText->text = kCloseMark;
  markText->fontSize = 96.0f;
  markText->color = Color::kBlack;
  close.SetActive(false);

  // The timer sits on the root, which stays active, because the button it has to show is itself
  // inactive by now.
  root.AddComponent<HouseAdCloseTimer>()->closeButton = close.handle();
  overlay_ = overlay;
  return true;
}

}  // namespace engine
