#pragma once

#include "platform/core/SceneList.h"

// The whole program for a given scene list: options, then the desktop game, the scenario
// runner or a screenshot. Returns the process's exit status (2 for bad options).
int AppMain(int argc, char** argv, engine::SceneList scenes);
