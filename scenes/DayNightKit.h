#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"
#include "platform/view/SpriteRenderer.h"
#include "scenes/ShellExtrasKit.h"

class GlobalLightController;
class LightController;

// Day, night and the room lamp as scenes place them. World units for the world, canvas pixels
// for the switch.

// "GlobalLightController" with the world's light "globalLight". The scene draws its own day
// and night backgrounds (hidden or shown, the controller decides at start) and its stars.
// Night is a cool blue dusk rather than plain dark, so the pet stays visible.
GlobalLightController& AddDayNight(engine::World& w, engine::SpriteRenderer& dayBackground,
                                   engine::SpriteRenderer& nightBackground,
                                   engine::SceneObject& stars);

// A window on the day or the night: its frame, the day sky with the sun, the night sky with
// the moon and the stars, the day/night component, and the mullions and sill in front. The
// drifting cloud (drawn at -50) passes between the sky and the mullions.
struct SkyWindowDef {
  engine::Vec2 center{0.0f, 1.2f};
  engine::Vec2 size{5.7f, 1.5f};
  // The sky draws here, its sun, moon and stars just above; the frame below it, the mullions
  // and the sill at frameOrder.
  int skyOrder = -60;
  int frameOrder = -40;
  // Mullion positions across the window, world units from its centre.
  float mullions[2] = {-0.95f, 0.95f};
};
GlobalLightController& AddSkyWindow(engine::World& w, const SkyWindowDef& def = {});

// The drifting cloud lives on from scene to scene, so every scene that makes it places it
// the same way: across the window of the room and of the clinic, over the start menu's hill.
inline constexpr CloudDef kCloudAcrossTheWindow{.start = {-2.2f, 1.35f}, .size = 1.1f};

// "stars": a scatter of twinkles over a world rectangle, drawn at `order`.
engine::SceneObject& AddStars(engine::World& w, engine::Vec2 center, engine::Vec2 size, int order);

// Where the room's floor lamp stands and where its switch goes.
struct LampDef {
  // World position of the lamp's foot, and its height in world units.
  engine::Vec2 foot{-2.1f, -1.5f};
  float height = 2.6f;
  int sortingOrder = 2;
  // The switch "toggleLight" with a bulb beside it, canvas pixels.
  engine::Vec2 switchCenter{170.0f, 1500.0f};
  engine::Vec2 switchSize{345.0f, 150.0f};
};

// "LightController" with the floor lamp, its lit shade and glow "lampObj" (hidden until the
// switch shows it) and the switch "toggleLight" on `canvas`.
LightController& AddRoomLamp(engine::World& w, engine::SceneObject& canvas,
                             const LampDef& def = {});
