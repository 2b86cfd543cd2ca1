// Real scenes' frames drawn and presented in software at the desktop window's 540 x 960: the
// match-three board while it is played (a swap in flight, the countdown ticking), the runner
// played (the ground scrolling, a jump a second), the start menu left alone (its title
// fading from colour to colour), the memory board left alone (the pet and its toy hopping
// below it, the countdown ticking) and the match-three and memory end panels (the pet and its
// toy hopping under the shade), each at the rate the desktop loop runs it.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/view/Input.h"
#include "platform/view/Key.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kBusyFrameSeconds = 1.0f / 60.0f;
constexpr float kIdleFrameSeconds = 1.0f / 15.0f;
constexpr float kDecorationFrameSeconds = 1.0f / 30.0f;
// A swipe every half second: one swap is always moving or just settled.
constexpr int kFramesPerSwipe = 30;
constexpr int kFramesPerJump = 60;
// The round lasts a minute: it is started again well before it ends. A run lasts until the pet
// meets a spike, and its end panel then stands still until the next start: the runner's drawn
// frames (drawnMedianCpuMs) are those of the scrolling ground.
constexpr int kFramesPerRound = 40 * 60;
constexpr int kFramesPerRun = 10 * 60;

engine::Vec2 PieceAt(int column, int row) {
  // The board's camera shows 100 canvas pixels a cell, the board's centre at the canvas's.
  return {540.0f + (column - 3.5f) * 100.0f, 960.0f - (row - 3.5f) * 100.0f};
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What the player does before frame `frame` is run (the scene is loaded at frame 0).
using Play = std::function<void(GameApp& app, int frame)>;

// Runs `scene` frame after frame, timing only the drawing: collecting the draw list, drawing
// what changed and presenting it.
void DrawScene(benchmark::State& state, const std::string& scene, float frameSeconds,
               int framesPerLoad, const Play& play) {
  const std::string data =
      (std::filesystem::temp_directory_path() / "petgame_bench_scene_frame").string();
  std::filesystem::remove_all(data);
  AppOptions options;
  options.dataDir = data;
  options.headless = true;
  options.seeded = true;
  options.seed = 7;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_RenderSetLogicalSize(renderer, 1080, 1920);
  {
    GameApp app(options, GameScenes());
    app.Start();
    engine::GlyphCache glyphs(renderer);
    engine::WorldRenderer drawer(renderer, glyphs);
    int frame = 0;
    // Every frame's cost, and the cost of those that changed and were drawn.
    std::vector<double> frameMs;
    std::vector<double> drawnMs;
    frameMs.reserve(static_cast<size_t>(state.max_iterations));
    drawnMs.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
      state.PauseTiming();
      if (frame % framesPerLoad == 0) app.world().LoadScene(scene);
      play(app, frame % framesPerLoad);
      app.Frame(frameSeconds);
      ++frame;
      state.ResumeTiming();
      const double start = ThreadCpuMs();
      drawer.Collect(app.world());
      const bool drawn = drawer.changed();
      if (drawn) drawer.Render();
      SDL_RenderPresent(renderer);
      frameMs.push_back(ThreadCpuMs() - start);
      if (drawn) drawnMs.push_back(frameMs.back());
    }
    const auto median = [](std::vector<double>& v) {
      std::sort(v.begin(), v.end());
      return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["medianCpuMs"] = median(frameMs);
    state.counters["p99CpuMs"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["maxCpuMs"] = frameMs.back();
    state.counters["drawnShare"] = static_cast<double>(drawnMs.size()) / frameMs.size();
    state.counters["drawnMedianCpuMs"] = median(drawnMs);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  std::filesystem::remove_all(data);
}

void BM_Match3FramePlayed(benchmark::State& state) {
  DrawScene(state, "Match3", kBusyFrameSeconds, kFramesPerRound, [](GameApp& app, int frame) {
    if (frame % kFramesPerSwipe != 0) return;
    const int n = frame / kFramesPerSwipe;
    const engine::Vec2 from = PieceAt(n % 7, n * 3 % 8);
    engine::Input::FeedPointerButton(0, true, from);
    app.Frame(kBusyFrameSeconds);
    engine::Input::FeedPointerMove(from + engine::Vec2{100.0f, 0.0f});
    engine::Input::FeedPointerButton(0, false, from + engine::Vec2{100.0f, 0.0f});
  });
}
BENCHMARK(BM_Match3FramePlayed)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_RunnerFramePlayed(benchmark::State& state) {
  DrawScene(state, "Runner", kBusyFrameSeconds, kFramesPerRun, [](GameApp&, int frame) {
    // A short hold, as a tap jumps.
    if (frame % kFramesPerJump == 0) engine::Input::FeedKey(engine::Key::Space, true);
    if (frame % kFramesPerJump == 9) engine::Input::FeedKey(engine::Key::Space, false);
  });
}
BENCHMARK(BM_RunnerFramePlayed)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_StartMenuIdle(benchmark::State& state) {
  DrawScene(state, "Start Menu", kIdleFrameSeconds, 1 << 30, [](GameApp&, int) {});
}
BENCHMARK(BM_StartMenuIdle)->Unit(benchmark::kMillisecond)->Iterations(1000);

// The hops move fast enough for the busy rate.
void BM_MemoryBoardIdle(benchmark::State& state) {
  DrawScene(state, "Memory", kBusyFrameSeconds, 1 << 30, [](GameApp&, int) {});
}
BENCHMARK(BM_MemoryBoardIdle)->Unit(benchmark::kMillisecond)->Iterations(3000);

// A timed game left to run out, then its end panel left alone, its pet hopping under the shade
// at the decoration rate.
void DrawEndPanel(benchmark::State& state, const std::string& scene, float gameSeconds) {
  DrawScene(state, scene, kDecorationFrameSeconds, 1 << 30, [gameSeconds](GameApp& app, int frame) {
    if (frame != 0) return;
    for (float t = 0.0f; t < gameSeconds; t += kDecorationFrameSeconds) {
      app.Frame(kDecorationFrameSeconds);
    }
  });
}

void BM_Match3EndIdle(benchmark::State& state) { DrawEndPanel(state, "Match3", 62.0f); }
BENCHMARK(BM_Match3EndIdle)->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_MemoryEndIdle(benchmark::State& state) { DrawEndPanel(state, "Memory", 92.0f); }
BENCHMARK(BM_MemoryEndIdle)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
