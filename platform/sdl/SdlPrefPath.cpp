#include "platform/sdl/SdlPrefPath.h"

#include <SDL.h>

namespace engine {

std::string SdlPrefPath() {
  // No organisation: the folder is the game's own name under the per-user data folder
  // ($XDG_DATA_HOME/petgame on Linux).
  char* raw = SDL_GetPrefPath("", kDataFolderName);
  if (!raw) return {};
  std::string path(raw);
  SDL_free(raw);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

std::string OldSdlPrefPath(const std::string& prefPath) {
  if (prefPath.empty()) return {};
  return prefPath + "/" + kDataFolderName;
}

}  // namespace engine
