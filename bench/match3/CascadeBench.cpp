#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "match3/Board.h"
#include "match3/DotController.h"
#include "match3/EndGameManager.h"
#include "match3/FindMatches.h"
#include "match3/HintManager.h"
#include "match3/ScoreManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/Prefs.h"
#include "platform/view/InputDispatch.h"
#include "scenes/Match3Scene.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The real "Match3" scene, headless, with the physics and input subsystems a game frame has.
struct Match3Game {
  engine::PhysicsWorld physics;
  engine::InputDispatch dispatch;
  engine::World world{{{"Match3", BuildMatch3}}};

  explicit Match3Game(uint32_t seed) {
    engine::Log::SetEcho(false);
    engine::Prefs::DeleteAll();
    engine::Random::Seed(seed);
    world.AddSubsystem(&physics);
    world.AddSubsystem(&dispatch);
    world.StartGame();
    world.Frame(kFrameSeconds);
  }
  ~Match3Game() {
    world.Shutdown();
    world.RemoveSubsystem(&dispatch);
    world.RemoveSubsystem(&physics);
  }

  // Microseconds of one frame.
  double TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(kFrameSeconds);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
  }
};

// The player a hint would make: the first listed piece, swiped right if that lines up, else up.
void TakeFirstHintedMove() {
  Board* board = Board::instance.get();
  HintManager* hints = HintManager::instance.get();
  if (!board || !hints || board->currentState != GameState::move) return;
  const std::vector<DotController*> moves = hints->FindAllMatches();
  if (moves.empty()) return;
  DotController& dot = *moves.front();
  const engine::Vec2 right{1.0f, 0.0f};
  const engine::Vec2 up{0.0f, 1.0f};
  const bool goesRight =
      dot.column < board->width - 1 && board->SwitchAndCheck(dot.column, dot.row, right);
  const engine::Vec2 at = dot.transform().position();
  dot.firstTouchPos = at;
  dot.finalTouchPos = at + (goesRight ? right : up) * 2.0f;
  dot.CalculateAngle();
}

void Report(benchmark::State& state, std::vector<double> micros) {
  std::sort(micros.begin(), micros.end());
  auto at = [&micros](double share) {
    return micros[std::min(micros.size() - 1, static_cast<size_t>(share * micros.size()))];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p90_us"] = at(0.90);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
  state.counters["frames_over_1ms"] =
      static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
}

// A seeded minute played by a bot that always takes the first hinted move as soon as the board
// takes swipes; every frame of the minute is timed.
void BM_SeededMinuteByHintBot(benchmark::State& state) {
  std::vector<double> micros;
  int score = 0;
  for (auto _ : state) {
    Match3Game game(7);
    micros.clear();
    while (!EndGameManager::instance->endGame) {
      TakeFirstHintedMove();
      micros.push_back(game.TimedFrame());
    }
    score = ScoreManager::instance->score;
  }
  Report(state, micros);
  state.counters["score"] = score;
}
BENCHMARK(BM_SeededMinuteByHintBot)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest cascade the board can have: every piece cleared at once, so all 64 refill pieces
// fall from above together, each starting a search in every frame it moves, on top of the
// clearance, the collapse, the refill, the deadlock test and whatever cascades follow.
void BM_FramesAfterClearingTheWholeBoard(benchmark::State& state) {
  std::vector<double> micros;
  for (auto _ : state) {
    Match3Game game(7);
    Board& board = *Board::instance;
    for (int c = 0; c < board.width; ++c) {
      for (int r = 0; r < board.heigth; ++r) board.allDots.At(c, r)->isMatched = true;
    }
    game.world.Frame(kFrameSeconds);
    board.DestroyMatches();
    micros.clear();
    for (int i = 0; i < 300; ++i) micros.push_back(game.TimedFrame());
  }
  Report(state, micros);
}
BENCHMARK(BM_FramesAfterClearingTheWholeBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
