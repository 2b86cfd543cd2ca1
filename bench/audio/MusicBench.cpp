// The music's cost on the mixing thread: each iteration is one second of a track mixed as the
// device mixes it (stereo blocks of SdlAudioDevice::kBlockFrames, through a VoiceMixer), so the
// time per iteration is the track's share of a core. Muted is the room's track at volume 0, as
// the settings' "mute all" leaves it.
//   bench_audio [--benchmark_filter=Room]
// For instructions rather than time (steady whatever else the machine runs), count MixSecond
// alone; so slowed, each benchmark runs one iteration, one second of its track:
//   valgrind --tool=callgrind --toggle-collect='*MixSecond*' bench_audio
//     --benchmark_filter=BM_Room$ --benchmark_min_time=0.01

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/audio/MusicTracks.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace {

using engine::AudioClip;
using engine::GamesMusic;

constexpr int kBlockFrames = engine::SdlAudioDevice::kBlockFrames;
constexpr int kChannels = 2;
// Well into each track, past the opening bars that play fewer layers.
constexpr int kWarmUpSeconds = 20;

// Out of line, so that callgrind can count it alone.
[[gnu::noinline]] void MixSecond(engine::VoiceMixer& mixer, std::vector<float>& block) {
  for (int frames = AudioClip::kSampleRate; frames > 0; frames -= kBlockFrames) {
    mixer.Render(block.data(), std::min(frames, kBlockFrames), kChannels);
  }
}

void MixTrack(benchmark::State& state, std::shared_ptr<const AudioClip> track, float volume) {
  engine::VoiceMixer mixer;
  mixer.Play(1, std::move(track), engine::VoiceSettings{1.0f, volume, true});
  std::vector<float> warmUp(static_cast<size_t>(kWarmUpSeconds * AudioClip::kSampleRate));
  mixer.Render(warmUp.data(), static_cast<int>(warmUp.size()), 1);
  std::vector<float> block(kBlockFrames * kChannels);
  for (auto _ : state) {
    MixSecond(mixer, block);
    benchmark::DoNotOptimize(block.data());
  }
}

void BM_Room(benchmark::State& state) { MixTrack(state, engine::MakeRoomMusic(), 0.8f); }
void BM_RoomMuted(benchmark::State& state) { MixTrack(state, engine::MakeRoomMusic(), 0.0f); }

void BM_Games(benchmark::State& state) {
  engine::SelectGamesMusic(static_cast<GamesMusic>(state.range(0)));
  MixTrack(state, engine::MakeGamesMusic(), 0.8f);
  engine::SelectGamesMusic(GamesMusic::Selection);
}

BENCHMARK(BM_Room)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoomMuted)->Unit(benchmark::kMicrosecond);
// Selection, match-three, memory, runner.
BENCHMARK(BM_Games)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
