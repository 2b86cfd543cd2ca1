// The sound report: what a player hears, measured from the game's own clips and mixer.
//
//   audio_report clips          every clip rendered offline: the tracks' lengths and how long
//                               before any 4 s of them repeats; each effect's loudest 100 ms
//                               against the room's music; the jump a stop or a restart adds
//   audio_report wav CLIP FILE  one clip as a 16-bit WAV file (for a picture of its frequencies)
//   audio_report stream FILE    a recording of the device (SDL's disk driver: 32-bit float,
//                               interleaved channels, 44100 Hz): integrated loudness, peak,
//                               samples in the soft clip
//
// Loudness is K-weighted (platform/audio/Loudness), in LUFS of the two-channel output.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/MusicTracks.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/store/Settings.h"
#include "scenes/ShellKit.h"

namespace {

using engine::AudioClip;
using engine::VoiceMixer;
using engine::VoiceSettings;
namespace loudness = engine::loudness;

constexpr int kRate = AudioClip::kSampleRate;
constexpr engine::VoiceId kMusicVoice = 1;
constexpr engine::VoiceId kEffectVoice = 2;
constexpr engine::VoiceId kSecondVoice = 3;
// The music as a player first hears it: the game's level at the default music volume.
constexpr float kMusicGain = shellkit::kMusicVolume * engine::Settings::kDefaultMusicVolume;

// Appends `seconds` of the mixer's mono output to `out`, in device-sized blocks.
void Render(VoiceMixer& mixer, double seconds, std::vector<float>& out) {
  int frames = static_cast<int>(std::lround(seconds * kRate));
  float block[1024];
  while (frames > 0) {
    int n = std::min(frames, 1024);
    mixer.Render(block, n, 1);
    out.insert(out.end(), block, block + n);
    frames -= n;
  }
}

double Db(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -120.0; }

double Peak(std::span<const float> s) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  return peak;
}

bool IsMusic(const AudioClip& clip) { return clip.loopable(); }

// Seconds into a looping track at which some 4 s window first equals an earlier one exactly.
double FirstRepeatSeconds(const std::shared_ptr<const AudioClip>& track) {
  VoiceMixer mixer;
  mixer.Play(kMusicVoice, track, VoiceSettings{1.0f, 1.0f, true});
  std::vector<float> s;
  const double window = 4.0;
  // Long enough for the longest variant to come round again.
  Render(mixer, std::max(track->length(), 200.0) + window + 0.1, s);
  const size_t w = static_cast<size_t>(window * kRate);
  const size_t starts = s.size() - w;
  // A rolling hash of the exact sample bits over every window start.
  constexpr uint64_t kBase = 1099511628211ull;
  auto bits = [&s](size_t i) {
    uint32_t b;
    std::memcpy(&b, &s[i], 4);
    return static_cast<uint64_t>(b) + 1;
  };
  uint64_t top = 1;
  for (size_t i = 1; i < w; ++i) top *= kBase;
  uint64_t h = 0;
  for (size_t i = 0; i < w; ++i) h = h * kBase + bits(i);
  std::vector<std::pair<uint64_t, uint32_t>> hashes;
  hashes.reserve(starts);
  for (size_t t = 0; t < starts; ++t) {
    hashes.emplace_back(h, static_cast<uint32_t>(t));
    h = (h - bits(t) * top) * kBase + bits(t + w);
  }
  std::sort(hashes.begin(), hashes.end());
  // Sorted by hash, then start: within a run of one hash, the second start is the first repeat
  // of the earliest. The 64-bit hash is trusted, and the answer checked sample for sample.
  size_t first = starts, earlier = 0;
  for (size_t i = 1; i < hashes.size(); ++i) {
    if (hashes[i].first != hashes[i - 1].first) continue;
    if (i >= 2 && hashes[i - 2].first == hashes[i].first) continue;
    if (hashes[i].second < first) {
      first = hashes[i].second;
      earlier = hashes[i - 1].second;
    }
  }
  if (first < starts &&
      !std::equal(s.begin() + earlier, s.begin() + earlier + w, s.begin() + first)) {
    std::fprintf(stderr, "audio_report: hash collision at %.2f s; the repeat is a guess\n",
                 static_cast<double>(first) / kRate);
  }
  return static_cast<double>(first) / kRate;
}

struct Steps {
  double mean = 0;
  double p95 = 0;
};

Steps StepsOf(std::span<const float> s) {
  std::vector<float> d;
  for (size_t i = 1; i < s.size(); ++i) d.push_back(std::fabs(s[i] - s[i - 1]));
  Steps out;
  for (float x : d) out.mean += x;
  out.mean /= std::max<size_t>(1, d.size());
  std::nth_element(d.begin(), d.begin() + d.size() * 95 / 100, d.end());
  out.p95 = d[d.size() * 95 / 100];
  return out;
}

std::vector<float> MusicAlone(const std::shared_ptr<const AudioClip>& track, double seconds) {
  VoiceMixer mixer;
  mixer.Play(kMusicVoice, track, VoiceSettings{1.0f, kMusicGain, true});
  std::vector<float> s;
  Render(mixer, seconds, s);
  return s;
}

// The largest jump in the first half millisecond after an effect is stopped (or restarted)
// at its loudest moment with the room's music under it, beyond what the sound did anyway.
double CutJump(const std::shared_ptr<const AudioClip>& music,
               const std::shared_ptr<const AudioClip>& effect, bool restart) {
  const double at = std::max(0.01, effect->length() * 0.3);
  // The reference's second play is another effect to the mixer, so no copy gain changes it.
  auto other =
      std::make_shared<const AudioClip>("reference", effect->samples(), false, "reference");
  auto run = [&](bool cut) {
    VoiceMixer mixer;
    mixer.Play(kMusicVoice, music, VoiceSettings{1.0f, kMusicGain, true});
    mixer.Play(kEffectVoice, effect, VoiceSettings{});
    std::vector<float> s;
    Render(mixer, at, s);
    if (restart) {
      // A restart replaces the voice; the reference lets the old one ring beside the new.
      if (cut) {
        mixer.Play(kEffectVoice, effect, VoiceSettings{});
      } else {
        mixer.Play(kSecondVoice, other, VoiceSettings{});
      }
    } else if (cut) {
      mixer.Stop(kEffectVoice);
    }
    Render(mixer, 0.02, s);
    return s;
  };
  std::vector<float> cut = run(true), whole = run(false);
  const size_t from = static_cast<size_t>(std::lround(at * kRate));
  const size_t to = from + kRate / 2000;
  double jump = 0;
  for (size_t i = from; i < to && i < cut.size(); ++i) {
    double removed = (cut[i] - whole[i]) - (cut[i - 1] - whole[i - 1]);
    jump = std::max(jump, std::fabs(removed));
  }
  return jump;
}

int Clips() {
  engine::ClipLibrary& library = engine::ClipLibrary::Get();
  std::shared_ptr<const AudioClip> room = library.Find("music_room");
  const double roomLufs = loudness::Integrated(MusicAlone(room, room->length()));
  std::printf("== music (at the game's music level %.2f)\n", kMusicGain);
  std::printf("%-16s %8s %14s %10s %9s %11s %11s\n", "track", "clip", "first repeat", "LUFS",
              "peak dB", "mean step", "p95 step");
  Steps roomSteps;
  struct Track {
    const char* name;
    const char* clip;
    engine::GamesMusic variant;
  };
  using engine::GamesMusic;
  for (Track t : {Track{"room", "music_room", GamesMusic::Selection},
                  {"games/selection", "music_games", GamesMusic::Selection},
                  {"games/match3", "music_games", GamesMusic::Match3},
                  {"games/memory", "music_games", GamesMusic::Memory},
                  {"games/runner", "music_games", GamesMusic::Runner}}) {
    engine::SelectGamesMusic(t.variant);
    auto clip = library.Find(t.clip);
    // A variant's own length: where its first repeat falls when it loops.
    const double repeat = FirstRepeatSeconds(clip);
    std::vector<float> s = MusicAlone(clip, std::min(repeat, 200.0));
    Steps steps = StepsOf(s);
    if (clip == room) roomSteps = steps;
    std::printf("%-16s %7.1fs %13.1fs %10.1f %9.1f %11.4f %11.4f\n", t.name, clip->length(), repeat,
                loudness::Integrated(s), Db(Peak(s)), steps.mean, steps.p95);
  }
  engine::SelectGamesMusic(GamesMusic::Selection);
  std::printf("\n== effects (at volume 1; against the room's music at %.1f LUFS)\n", roomLufs);
  std::printf("%-12s %7s %9s %12s %10s %11s %12s\n", "effect", "length", "peak dB", "loudest 100ms",
              "vs music", "stop jump", "restart jump");
  double worst = 0;
  for (const std::string& name : library.Names()) {
    auto clip = library.Find(name);
    if (IsMusic(*clip)) continue;
    double lufs = loudness::LoudestWindow(clip->samples(), 0.1);
    double stop = CutJump(room, clip, false), restart = CutJump(room, clip, true);
    worst = std::max({worst, stop, restart});
    std::printf("%-12s %6.2fs %9.1f %12.1f %+10.1f %11.4f %12.4f\n", name.c_str(), clip->length(),
                Db(Peak(clip->samples())), lufs, lufs - roomLufs, stop, restart);
  }
  std::printf(
      "\nlargest jump at a stop or restart: %.4f; the room music's mean step %.4f "
      "(bound: twice that, %.4f)\n",
      worst, roomSteps.mean, 2 * roomSteps.mean);
  return 0;
}

int Wav(const char* name, const char* path) {
  auto clip = engine::ClipLibrary::Get().Find(name);
  if (!clip || clip->streamed()) {
    std::fprintf(stderr, "audio_report: \"%s\" is not an effect\n", name);
    return 1;
  }
  std::ofstream file(path, std::ios::binary);
  auto put = [&file](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const uint32_t dataBytes = static_cast<uint32_t>(clip->samples().size() * 2);
  file.write("RIFF", 4);
  put(36 + dataBytes, 4);
  file.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  file.write("data", 4);
  put(dataBytes, 4);
  for (float x : clip->samples()) {
    put(static_cast<uint16_t>(
            static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767))),
        2);
  }
  return file ? 0 : 1;
}

int Stream(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "audio_report: cannot read \"%s\"\n", path);
    return 1;
  }
  std::vector<float> raw;
  float frame[2];
  while (file.read(reinterpret_cast<char*>(frame), sizeof frame)) raw.push_back(frame[0]);
  // The device's first and last blocks are silence while the game starts and ends.
  size_t first = 0, last = raw.size();
  while (first < last && raw[first] == 0.0f) ++first;
  while (last > first && raw[last - 1] == 0.0f) --last;
  std::span<const float> s(raw.data() + first, last - first);
  size_t clipped = 0;
  for (float x : s) clipped += std::fabs(x) > VoiceMixer::kSoftClipKnee;
  std::printf(
      "%.1f s of sound, integrated %.1f LUFS, loudest 100 ms %.1f LUFS, "
      "peak %.1f dBFS, %zu samples in the soft clip\n",
      static_cast<double>(s.size()) / kRate, loudness::Integrated(s),
      loudness::LoudestWindow(s, 0.1), Db(Peak(s)), clipped);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "clips") == 0) return Clips();
  if (argc == 3 && std::strcmp(argv[1], "stream") == 0) return Stream(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "wav") == 0) return Wav(argv[2], argv[3]);
  std::fprintf(stderr,
               "usage: audio_report clips | audio_report wav CLIP FILE.wav | audio_report stream "
               "FILE.raw\n");
  return 2;
}
