#pragma once

#include <string>

namespace engine {

// The platform's per-user folder for the game's data (SDL_GetPrefPath("petgame", "petgame")),
// made if missing, without the trailing separator; empty when the platform has none.
std::string SdlPrefPath();

}  // namespace engine
