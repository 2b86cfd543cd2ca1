#pragma once

#include "platform/physics/Collider.h"

// The collider under the primary pointer (a touch or the first mouse button) if it went down in
// this frame, seen through the main camera; nullptr when there was no press, no camera, or
// nothing there, when a button or panel took the press, or while the grave is shown. Valid
// until the next destroy or scene load.
engine::Collider* TappedCollider();
