#pragma once

#include "platform/core/SceneList.h"

// The build's scene list, index 0 first.
engine::SceneList GameScenes();
