#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

class DeathMenu;
class PauseMenu;

// A mini-game's pause on `canvas`: the button "PauseGame" in the bottom right corner and the
// panel "pausePanel" it opens (a shade over the screen with the buttons "Resume" and "Quit",
// the latter the end panel `end`'s quit). The component sits on the object "PauseMenu". Add it
// after the game's end panel, so the pause draws over everything.
PauseMenu& AddPauseMenu(engine::World& w, engine::SceneObject& canvas, DeathMenu& end);
