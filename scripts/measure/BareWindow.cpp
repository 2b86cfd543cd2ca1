// The baseline of scripts/measure.sh: a bare SDL window of the game's size, drawn in software
// like the game, that draws one sprite (a square) where it is clicked and otherwise sleeps.
// Prints how long after the process started its first frame was presented.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

namespace {

double MillisecondsSinceLaunch() {
  std::ifstream stat("/proc/self/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  size_t at = line.rfind(')') + 2;
  for (int field = 3; field < 22; ++field) at = line.find(' ', at) + 1;
  const double startTicks = std::stod(line.substr(at, line.find(' ', at) - at));
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  return boot.tv_sec * 1000.0 + boot.tv_nsec / 1e6 - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                        960, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!window || !renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 253, 237, 214, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("first frame presented after %ld ms\n", static_cast<long>(MillisecondsSinceLaunch()));
  std::fflush(stdout);
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      SDL_SetRenderDrawColor(renderer, 253, 237, 214, 255);
      SDL_RenderClear(renderer);
      SDL_SetRenderDrawColor(renderer, 200, 80, 60, 255);
      const SDL_Rect sprite{event.button.x - 40, event.button.y - 40, 80, 80};
      SDL_RenderFillRect(renderer, &sprite);
      SDL_RenderPresent(renderer);
    }
  }
  SDL_Quit();
  return 0;
}
