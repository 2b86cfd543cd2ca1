#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/PreferencesStore.h"

namespace {

// What the game's frame costs the store: two keys written (the lamp and the ad timer), then
// the end-of-frame commit to the database on disk.
void BM_FrameWritingTwoKeys(benchmark::State& state) {
  char pattern[] = "/tmp/store-bench-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  auto store = engine::PreferencesStore::Open(folder + "/prefs.db");
  float timer = 90.0f;
  int lamp = 0;
  for (auto _ : state) {
    store->SetInt("LampOn", lamp ^= 1);
    store->SetFloat("AdTimer", timer -= 1.0f / 60.0f);
    store->EndOfFrame();
  }
  store.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameWritingTwoKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
