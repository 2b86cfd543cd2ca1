#pragma once

#include <functional>
#include <memory>

#include "app/GameApp.h"

// The desktop game: opens the window and the sound device, makes the app with `makeApp`,
// starts it and runs its frames until it quits. Minimising the window is the app's pause (the
// app saves and ends); restoring it makes and starts a fresh app, whose start catches up for
// the time away. Returns the process's exit status: 0 after a normal quit, 2 when there is no
// display to open a window on (after one line on standard error saying so).
int RunDesktop(const std::function<std::unique_ptr<GameApp>()>& makeApp);
