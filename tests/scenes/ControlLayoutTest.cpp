#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/view/Button.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/Image.h"
#include "platform/view/InputField.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Toggle.h"
#include "platform/view/UiRaycaster.h"
#include "scenes/GameScenes.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Rect;
using engine::SceneObject;

constexpr float kStepSeconds = 1.0f / 60.0f;
// A fingertip: no control's shorter side may be less.
constexpr float kMinControlSide = 130.0f;
// The panels that come over a scene, each its own layer of taps, opened in turn.
const char* const kOverlays[] = {"foodInventory", "buyMenu",    "theDeathScreen", "restartDialog",
                                 "settingsPanel", "pausePanel", "awayCard"};

bool IsControl(const SceneObject& o) {
  // Board pieces and memory cards are the game's own pieces, not controls.
  if (o.CompareTag("PuzzleButton")) return false;
  const auto* b = o.GetComponent<engine::Button>();
  const auto* t = o.GetComponent<engine::Toggle>();
  const auto* f = o.GetComponent<engine::InputField>();
  return (b && b->isActiveAndEnabled() && b->interactable) ||
         (t && t->isActiveAndEnabled() && t->interactable) ||
         (f && f->isActiveAndEnabled() && f->interactable);
}

// A panel over the whole canvas that takes the taps: a modal layer of its own.
bool IsShade(const SceneObject& o) {
  const auto* image = o.GetComponent<engine::Image>();
  const auto* rect = o.GetComponent<engine::RectTransform>();
  return image && rect && image->isActiveAndEnabled() && image->raycastTarget &&
         rect->rect().width >= engine::kCanvasWidth && rect->rect().height >= engine::kCanvasHeight;
}

const SceneObject* ShadeOf(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->transform().parent()) {
    if (IsShade(*p)) return p;
  }
  return nullptr;
}

std::string Name(const SceneObject& o) {
  const SceneObject* parent = o.transform().parent();
  return (parent ? parent->name + "/" : "") + o.name;
}

bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
         std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

// Every shown control at least a fingertip on its shorter side; in the layer that takes the
// taps now (the topmost modal panel, else the scene itself) no two controls overlap.
void CheckControls(const std::string& where) {
  SCOPED_TRACE(where);
  // What takes a tap in the middle of the screen tells the topmost layer.
  const engine::Component* top =
      engine::UiRaycaster::HitTest({engine::kCanvasWidth / 2.0f, engine::kCanvasHeight / 2.0f});
  const SceneObject* layer = top ? ShadeOf(top->gameObject()) : nullptr;
  std::vector<const SceneObject*> inLayer;
  for (const auto& o : engine::World::Current().objects()) {
    if (o->isTemplate() || !o->activeInHierarchy() || !IsControl(*o)) continue;
    const Rect r = o->GetComponent<engine::RectTransform>()->rect();
    EXPECT_GE(std::min(r.width, r.height), kMinControlSide) << Name(*o) << " is too small";
    if (ShadeOf(*o) == layer) inLayer.push_back(o.get());
  }
  for (size_t i = 0; i < inLayer.size(); ++i) {
    for (size_t j = i + 1; j < inLayer.size(); ++j) {
      const Rect a = inLayer[i]->GetComponent<engine::RectTransform>()->rect();
      const Rect b = inLayer[j]->GetComponent<engine::RectTransform>()->rect();
      EXPECT_FALSE(Overlap(a, b)) << Name(*inLayer[i]) << " overlaps " << Name(*inLayer[j]);
    }
  }
}

TEST(ControlLayout, EveryControlOfEverySceneIsBigEnoughAndTheTopLayerHasNoOverlaps) {
  const engine::testing::TempDir folder("petgame-layout");
  engine::Log::SetEcho(false);
  for (const engine::SceneDef& scene : GameScenes()) {
    GameApp app({.dataDir = folder / scene.name, .seed = 7, .seeded = true, .headless = true},
                GameScenes());
    // An adopted pet, except for the start menu, which would forward to the room.
    if (scene.name != "Start Menu") engine::Prefs::SetInt("PetSelected", 0);
    app.CommitStore();
    app.Start();
    engine::LoadScene(scene.name);
    for (int i = 0; i < 60; ++i) app.Frame(kStepSeconds);
    ASSERT_EQ(engine::ActiveScene().name, scene.name);
    CheckControls(scene.name);
    for (const char* overlay : kOverlays) {
      SceneObject* panel = nullptr;
      for (const auto& o : engine::World::Current().objects()) {
        if (!o->isTemplate() && o->name == overlay) panel = o.get();
      }
      if (!panel) continue;
      panel->SetActive(true);
      app.Frame(kStepSeconds);
      CheckControls(scene.name + " with " + overlay);
      panel->SetActive(false);
      app.Frame(kStepSeconds);
    }
    app.Quit();
  }
  engine::Log::SetEcho(true);
}

}  // namespace
