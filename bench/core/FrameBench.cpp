#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace {

class Idle : public engine::Behaviour<Idle> {
 public:
  void Update() override {}
};

// One frame of a scene of 1,000 components that do nothing each Update: the engine's own cost.
void BM_FrameOfThousandIdleComponents(benchmark::State& state) {
  engine::World world({{"Bench", [](engine::World& w) {
                          for (int i = 0; i < 1000; ++i)
                            w.CreateObject("idle").AddComponent<Idle>();
                        }}});
  world.StartGame();
  world.Frame(1.0f / 60);
  for (auto _ : state) world.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameOfThousandIdleComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
