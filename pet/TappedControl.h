#pragma once

#include "platform/core/Vec2.h"

// The centre of the control the player just tapped (the UI's selected object) on the canvas,
// so that what the tap gave starts from it; the middle of the canvas when none is selected.
engine::Vec2 TappedControlCenter();
