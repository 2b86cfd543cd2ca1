/*
 * Turns the UI's current selection into a point on the canvas.
 */
#include "pet/TappedControl.h"

#include "platform/core/SceneObject.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/EventSystem.h"
#include "platform/view/RectTransform.h"

engine::Vec2 TappedControlCenter() {
  const engine::SceneObject* tapped = engine::EventSystem::currentSelected().get();
  const auto* rect = tapped ? tapped->GetComponent<engine::RectTransform>() : nullptr;
  // Also the answer when the selected object has no RectTransform.
  if (!rect) return {engine::kCanvasWidth / 2.0f, engine::kCanvasHeight / 2.0f};
  return rect->rect().center();
}
