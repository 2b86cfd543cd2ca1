#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"

class SettingsMenu;

// The gear "OpenSettings" at `gearCenter` on `canvas` (canvas pixels) and the settings panel it
// opens: a shade over the screen, hidden at first, with a card holding the music and effects
// volumes ("MusicDown" / "musicText" / "MusicUp", "EffectsDown" / "effectsText" / "EffectsUp"),
// the toggle "muteToggle", the button "ShowHintsAgain" and "CloseSettings". The component sits
// on the object "SettingsMenu". Add it after the scene's own UI so the panel draws on top.
SettingsMenu& AddSettingsMenu(engine::World& w, engine::SceneObject& canvas,
                              engine::Vec2 gearCenter, engine::Vec2 gearSize = {130.0f, 130.0f});
