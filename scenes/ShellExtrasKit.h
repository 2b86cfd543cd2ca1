#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"
#include "platform/view/Text.h"

class AdsController;
class CloudController;
class FillImageTimer;
class Notification;

// The shell's extras as scenes place them: the reminder notification, the ad controller, the
// drifting cloud, the colour-cycling title and the mini-games' countdown.
//
// The notification, the ad controller and the cloud each live once for the whole run: the
// first one made keeps its object across scene loads and later ones remove themselves before
// they start. So a builder may call AddNotification and AddAdsController in every scene;
// they must at least be in the start menu (the first scene, even when it forwards at once to
// the room) so the reminder is cancelled at launch and the ad timer counts from launch on.
// Call AddCloud in the start menu and the room.
namespace extras {

// The cloud drifts this far (world units) before starting over: about 15 minutes of play.
inline constexpr float kCloudTravel = 4.4f;

}  // namespace extras

// "Notification", kept across loads.
Notification& AddNotification(engine::World& w);

// "AdsController", kept across loads; its ads show in "Game Select" only.
AdsController& AddAdsController(engine::World& w);

// Where the cloud floats, in world units, for a camera of orthographic size 5 at the origin.
struct CloudDef {
  engine::Vec2 start{-2.2f, 3.4f};
  // One world unit is the emoji's width before this scale.
  float size = 1.6f;
  // Behind the room's furniture and the pet; above a backdrop drawn at a lower order.
  int sortingOrder = -50;
};

// "Cloud", a cloud emoji that drifts right, with its end marker "CloudEnd" kCloudTravel to
// the right of its start.
CloudController& AddCloud(engine::World& w, const CloudDef& def = {});

// A title label named `name` whose colour keeps blending towards new random colours (it
// fades in from transparent over the first second). Canvas pixels, local to `parent`.
engine::Text& AddColorTitle(engine::World& w, engine::SceneObject& parent, std::string name,
                            std::string text, engine::Vec2 center, engine::Vec2 size,
                            float fontSize);

// The mini-games' countdown on `parent` (canvas pixels): a bar "loading" that drains and the
// time label "timeText" over it, counting down from `minutes`:`seconds`. The component sits on
// an object named "FillImageTimer".
FillImageTimer& AddCountdown(engine::World& w, engine::SceneObject& parent, engine::Vec2 center,
                             engine::Vec2 size, int minutes, int seconds);
