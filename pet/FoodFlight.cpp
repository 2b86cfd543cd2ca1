/*
 * Flies one picture from the tapped control to a world point, which is turned into a screen point
 * once, as the flight starts. Fly sets the picture up and hands over to a routine that moves and
 * shrinks it each frame, then hides it.
 */
#include "pet/FoodFlight.h"

#include "pet/TappedControl.h"
#include "platform/core/Time.h"
#include "platform/view/Camera.h"

void FoodFlight::Awake() { instance = self(); }

void FoodFlight::Start() {
  if (engine::Image* image = flyer.get()) image->gameObject().SetActive(false);
}

void FoodFlight::Fly(const std::string& emoji, engine::Vec2 toWorld) {
  FoodFlight* flight = instance.get();
  const engine::Camera* camera = engine::Camera::main();
  engine::Image* image = flight ? flight->flyer.get() : nullptr;
  // An empty emoji returns before the old flight is stopped, so that one carries on.
  if (!image || !camera || emoji.empty()) return;
  const engine::Vec2 from = TappedControlCenter();
  image->sprite = engine::Sprite{.name = "food", .emoji = emoji};
  image->gameObject().SetActive(true);
  flight->StopAllRoutines();
  flight->StartRoutine(flight->FlyCo(from, camera->WorldToScreen(toWorld)));
}

engine::Routine FoodFlight::FlyCo(engine::Vec2 from, engine::Vec2 to) {
  for (float t = 0.0f; t < kSeconds; t += engine::Time::delta()) {
    engine::Image* image = flyer.get();
    if (!image) co_return;
    const float done = t / kSeconds;
    // Eased in: it speeds up towards the mouth.
    const float along = done * done;
    engine::Transform& place = image->gameObject().transform();
    place.SetLocalPosition(from + (to - from) * along);
    // Shrinks steadily from 1 towards 0.6: half way through the time the size is 0.8, with a
    // quarter of the distance covered.
    const float size = 1.0f - 0.4f * done;
    place.SetLocalScale({size, size});
    co_await engine::NextFrame();
  }
  if (engine::Image* image = flyer.get()) image->gameObject().SetActive(false);
}
