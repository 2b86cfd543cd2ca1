#pragma once

#include "platform/core/SceneList.h"

// A small scene list for exercising the scenario runner and the app without the game:
// "Start Menu" forwards to "Room" once "adopted" is stored; both count their frames into the
// store; the menu has a button "GoRoom" and a text field "nameField".
engine::SceneList DemoScenes();
