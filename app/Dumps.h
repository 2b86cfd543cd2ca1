#pragma once

#include <string>

#include "platform/core/World.h"
#include "platform/store/Json.h"
#include "platform/store/PreferencesStore.h"

// The scenario runner's `dump` documents, as JSON values.
//   prefs:    {"KEY": {"type": "int"|"float"|"text", "value": V}, ...}
//   scene:    {"scene": NAME, "camera": {"position": [x, y], "size": S}, "objects": [OBJ, ...]}
//             OBJ {"name", "tag", "layer", "shown", "position", "scale"} plus "sprite", "text",
//             "fill" where the object has them, and "children"
//   log:      [{"level": "info"|"error", "text": LINE}, ...]
//   services: {"notifications": [CALL, ...], "ads": [CALL, ...]}
engine::Json DumpPrefs();
engine::Json DumpScene(const engine::World& world);
engine::Json DumpLog();
engine::Json DumpServices();

// A stored value as a script names it: "int 3", "float 0.5", "text \"Rex\"".
std::string DescribePref(const engine::PreferencesStore::Entry& entry);
