#include "platform/sdl/SdlPrefPath.h"

#include <SDL.h>

namespace engine {

std::string SdlPrefPath() {
  char* raw = SDL_GetPrefPath("petgame", "petgame");
  if (!raw) return {};
  std::string path(raw);
  SDL_free(raw);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

}  // namespace engine
