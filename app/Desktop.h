#pragma once

#include "app/GameApp.h"

// The desktop game: opens the window and the sound device, starts the app and runs its frames
// until it quits. Returns the process's exit status: 0 after a normal quit, 2 when there is no
// display to open a window on (after one line on standard error saying how to run headless).
int RunDesktop(GameApp& app);
