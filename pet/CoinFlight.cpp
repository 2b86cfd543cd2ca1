/*
 * Moves the coin pictures along bowed paths from the tapped control to the coin box. Fly checks
 * that the scene has what it needs, measures both ends once and starts a single routine, which
 * places every coin from one shared clock each frame. A coin's position, size and visibility all
 * follow from its own fraction of the way, so no state is kept per coin.
 */
#include "pet/CoinFlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pet/TappedControl.h"
#include "platform/core/Time.h"
#include "platform/view/RectTransform.h"

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kStaggerSeconds = 0.07f;
// How far a coin's arc bows out from the straight way at its middle, canvas pixels.
constexpr float kArcPx = 110.0f;

}  // namespace

void CoinFlight::Awake() { instance = self(); }

void CoinFlight::Start() { HideAll(); }

float CoinFlight::seconds() const {
  // The size is unsigned, so an empty list must not reach the subtraction. Three coins give 0.5 +
  // 0.07 * 2 = 0.64 s.
  const size_t later = coins.empty() ? 0 : coins.size() - 1;
  return kFlightSeconds + kStaggerSeconds * static_cast<float>(later);
}

void CoinFlight::Fly() {
  CoinFlight* flight = instance.get();
  const engine::SceneObject* box = flight ? flight->coinBox.get() : nullptr;
  const auto* boxRect = box ? box->GetComponent<engine::RectTransform>() : nullptr;
  const engine::Image* first =
      flight && !flight->coins.empty() ? flight->coins.front().get() : nullptr;
  const auto* coinRect =
      first ? first->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!boxRect || !coinRect || coinRect->size.x <= 0.0f) return;
  const engine::Vec2 from = TappedControlCenter();
  // The old flight ends first, or two routines would place the same coins each frame.
  flight->StopAllRoutines();
  const float landScale = boxRect->rect().width / coinRect->size.x;
  flight->StartRoutine(flight->FlyCo(from, boxRect->rect().center(), landScale));
}

engine::Routine CoinFlight::FlyCo(engine::Vec2 from, engine::Vec2 to, float landScale) {
  for (float t = 0.0f; t < seconds(); t += engine::Time::delta()) {
    for (size_t i = 0; i < coins.size(); ++i) {
      // Coin index 2 at t = 0.39 gets (0.39 - 0.14) / 0.5 = 0.5; before 0.14 s its fraction is
      // negative and it stays hidden.
      Place(i, (t - kStaggerSeconds * static_cast<float>(i)) / kFlightSeconds, from, to, landScale);
    }
    co_await engine::NextFrame();
  }
  // The loop ends as the last coin's fraction reaches 1, so that coin is hidden here rather than
  // by Place.
  HideAll();
}

void CoinFlight::Place(size_t i, float done, engine::Vec2 from, engine::Vec2 to, float landScale) {
  engine::Image* coin = coins[i].get();
  if (!coin) return;
  const bool flying = done >= 0.0f && done < 1.0f;
  coin->gameObject().SetActive(flying);
  if (!flying) return;
  // Eased both ways: it leaves gently and settles into the box.
  const float along = done * done * (3.0f - 2.0f * done);
  const engine::Vec2 way = to - from;
  // At least 1, so that a start right on the box does not divide by zero.
  const float length = std::max(way.Length(), 1.0f);
  const engine::Vec2 across{-way.y / length, way.x / length};
  const float side = i % 2 == 0 ? 1.0f : -1.0f;
  // The sine is 0 at both ends and 1 half way, so the bow moves neither the start nor the landing
  // point.
  const float bow = kArcPx * side * std::sin(std::numbers::pi_v<float> * done);
  engine::Transform& place = coin->gameObject().transform();
  place.SetLocalPosition(from + way * along + across * bow);
  const float size = 1.0f + (landScale - 1.0f) * done;
  place.SetLocalScale({size, size});
}

void CoinFlight::HideAll() {
  for (const engine::Handle<engine::Image>& coin : coins) {
    if (engine::Image* shown = coin.get()) shown->gameObject().SetActive(false);
  }
}
