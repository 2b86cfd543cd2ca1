// A real scene's frame drawn and presented in software at the desktop window's 540 x 960: the
// match-three board while it is played, a swap in flight and the countdown ticking.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/WorldRenderer.h"
#include "platform/view/Input.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A swipe every half second: one swap is always moving or just settled.
constexpr int kFramesPerSwipe = 30;
// The round lasts a minute: the board is dealt again well before it ends.
constexpr int kFramesPerRound = 40 * 60;

engine::Vec2 PieceAt(int column, int row) {
  // The board's camera shows 100 canvas pixels a cell, the board's centre at the canvas's.
  return {540.0f + (column - 3.5f) * 100.0f, 960.0f - (row - 3.5f) * 100.0f};
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Swipe(GameApp& app, int n) {
  const engine::Vec2 from = PieceAt(n % 7, n * 3 % 8);
  engine::Input::FeedPointerButton(0, true, from);
  app.Frame(kFrameSeconds);
  engine::Input::FeedPointerMove(from + engine::Vec2{100.0f, 0.0f});
  engine::Input::FeedPointerButton(0, false, from + engine::Vec2{100.0f, 0.0f});
}

void BM_Match3FramePlayed(benchmark::State& state) {
  const std::string data =
      (std::filesystem::temp_directory_path() / "petgame_bench_match3").string();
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
    app.world().LoadScene("Match3");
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
      if (frame % kFramesPerRound == 0) app.world().LoadScene("Match3");
      if (frame % kFramesPerSwipe == 0) Swipe(app, frame / kFramesPerSwipe);
      app.Frame(kFrameSeconds);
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
BENCHMARK(BM_Match3FramePlayed)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
