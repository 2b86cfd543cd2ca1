#pragma once

#include "app/GameApp.h"

// The game in a web page. The browser runs the passes (one each animation frame), so this
// returns at once after the first frame, leaving the game on the heap for the page's life.
// The page being hidden is the phone's app pause: the app saves and stops, and its return is a
// fresh start of the app, so the time away is caught up. Returns 2 when no canvas opens.
int RunPage(AppOptions options, engine::SceneList scenes);
