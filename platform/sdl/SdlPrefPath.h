#pragma once

#include <string>

namespace engine {

// The name of the game's folder in the platform's per-user data folder.
inline constexpr const char* kDataFolderName = "petgame";

// The platform's per-user folder for the game's data ("petgame" under $XDG_DATA_HOME, by
// default ~/.local/share, on Linux), made if missing, without the trailing separator; empty
// when the platform has none.
std::string SdlPrefPath();

// Where earlier versions kept the data, the name doubled ("petgame/petgame" under the same
// folder): the save found there is moved to SdlPrefPath() once.
std::string OldSdlPrefPath(const std::string& prefPath);

}  // namespace engine
