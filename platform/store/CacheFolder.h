#pragma once

#include <string>

namespace engine {

// The game's folder in the user's cache: $XDG_CACHE_HOME/petgame when that is an absolute
// path, else ~/.cache/petgame; made when missing. Empty when there is none or it cannot be
// made. What is kept there may be thrown away at any time; it is never the data folder.
std::string UserCacheFolder();

}  // namespace engine
