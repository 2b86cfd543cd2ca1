#include "platform/audio/MusicTracks.h"

#include <array>
#include <vector>

#include "platform/audio/Synth.h"

namespace engine {
namespace {

using synth::MidiHz;
using synth::Note;
using synth::Wavetable;

constexpr int kBeatsPerBar = 4;
constexpr float kTrackPeak = 0.45f;

// A note of a score, in beats from the start of its bar.
struct ScoreNote {
  double beat;
  double beats;
  int midi;
};

// One bar: a chord (three MIDI notes for the pad, a root for the bass) and the melody over it.
struct Bar {
  std::array<int, 3> chord;
  int bassRoot;
  std::vector<ScoreNote> melody;
};

struct Track {
  double beatsPerMinute;
  std::vector<Bar> bars;
};

double BeatSeconds(const Track& track) { return 60.0 / track.beatsPerMinute; }

std::vector<float> EmptyTrack(const Track& track) {
  double seconds = BeatSeconds(track) * kBeatsPerBar * static_cast<double>(track.bars.size());
  return std::vector<float>(synth::SampleCount(seconds), 0.0f);
}

// Soft sustained chords that swell in and overlap into the next bar.
void AddPad(synth::NoteCache& notes, std::vector<float>& out, const Track& track, float amplitude) {
  static const Wavetable pad{1.0f, 0.3f, 0.12f};
  const double beat = BeatSeconds(track);
  for (size_t b = 0; b < track.bars.size(); ++b) {
    double barStart = beat * kBeatsPerBar * static_cast<double>(b);
    for (int midi : track.bars[b].chord) {
      notes.Add(out, pad,
                Note{.startSeconds = barStart,
                     .holdSeconds = beat * kBeatsPerBar,
                     .hz = MidiHz(midi),
                     .amplitude = amplitude,
                     .attackSeconds = 0.35,
                     .releaseSeconds = 0.6,
                     .decayPerSecond = 0.15},
                true);
    }
  }
}

void AddMelody(synth::NoteCache& notes, std::vector<float>& out, const Track& track,
               const Wavetable& wave, float amplitude, double decayPerSecond) {
  const double beat = BeatSeconds(track);
  for (size_t b = 0; b < track.bars.size(); ++b) {
    double barStart = beat * kBeatsPerBar * static_cast<double>(b);
    for (const ScoreNote& n : track.bars[b].melody) {
      notes.Add(out, wave,
                Note{.startSeconds = barStart + n.beat * beat,
                     .holdSeconds = n.beats * beat * 0.9,
                     .hz = MidiHz(n.midi),
                     .amplitude = amplitude,
                     .attackSeconds = 0.012,
                     .releaseSeconds = 0.18,
                     .decayPerSecond = decayPerSecond},
                true);
    }
  }
}

// Plucked bass notes; `pattern` gives, per step of `stepBeats`, the octave above the root
// (0 or 1), or -1 for a rest.
void AddBass(synth::NoteCache& notes, std::vector<float>& out, const Track& track, float amplitude,
             double stepBeats, const std::vector<int>& pattern) {
  static const Wavetable bass{1.0f, 0.5f, 0.25f, 0.1f};
  const double beat = BeatSeconds(track);
  for (size_t b = 0; b < track.bars.size(); ++b) {
    double barStart = beat * kBeatsPerBar * static_cast<double>(b);
    for (size_t step = 0; step < pattern.size(); ++step) {
      if (pattern[step] < 0) continue;
      notes.Add(out, bass,
                Note{.startSeconds = barStart + static_cast<double>(step) * stepBeats * beat,
                     .holdSeconds = stepBeats * beat * 0.85,
                     .hz = MidiHz(track.bars[b].bassRoot + 12 * pattern[step]),
                     .amplitude = amplitude,
                     .attackSeconds = 0.008,
                     .releaseSeconds = 0.08,
                     .decayPerSecond = 3.0},
                true);
    }
  }
}

// A bright eighth-note arpeggio over the chord, an octave up.
void AddArpeggio(synth::NoteCache& notes, std::vector<float>& out, const Track& track,
                 float amplitude) {
  static const Wavetable pluck{1.0f, 0.0f, 0.25f};
  static constexpr std::array<int, 8> kOrder{0, 1, 2, 1, 0, 1, 2, 1};
  const double beat = BeatSeconds(track);
  for (size_t b = 0; b < track.bars.size(); ++b) {
    double barStart = beat * kBeatsPerBar * static_cast<double>(b);
    for (size_t step = 0; step < kOrder.size(); ++step) {
      notes.Add(out, pluck,
                Note{.startSeconds = barStart + static_cast<double>(step) * 0.5 * beat,
                     .holdSeconds = 0.4 * beat,
                     .hz = MidiHz(track.bars[b].chord[kOrder[step]] + 12),
                     .amplitude = amplitude,
                     .attackSeconds = 0.004,
                     .releaseSeconds = 0.06,
                     .decayPerSecond = 9.0},
                true);
    }
  }
}

// A soft kick on beats 1 and 3 and a hi-hat tick on every off-beat.
void AddDrums(synth::NoteCache& notes, std::vector<float>& out, const Track& track,
              float amplitude) {
  const double beat = BeatSeconds(track);
  const int beats = kBeatsPerBar * static_cast<int>(track.bars.size());
  const int tickSamples = synth::SampleCount(0.035);
  synth::Noise noise(0x5eed1234u);
  synth::OnePole hiss(7000.0);
  for (int b = 0; b < beats; ++b) {
    if (b % 2 == 0) {
      notes.Add(out, synth::SineWave(),
                Note{.startSeconds = b * beat,
                     .holdSeconds = 0.11,
                     .hz = 130.0,
                     .endHz = 48.0,
                     .amplitude = amplitude,
                     .attackSeconds = 0.003,
                     .releaseSeconds = 0.05,
                     .decayPerSecond = 14.0},
                true);
    }
    int start = synth::SampleCount((b + 0.5) * beat);
    for (int i = 0; i < tickSamples && start + i < static_cast<int>(out.size()); ++i) {
      float envelope = 1.0f - static_cast<float>(i) / tickSamples;
      out[start + i] += amplitude * 0.35f * envelope * envelope * hiss.HighPass(noise.Next());
    }
  }
}

// I - vi - IV - V in C, then I - vi - ii - V leading back to the top.
// clang-format off
Track RoomScore() {
  return Track{
      90.0,
      {
          {{60, 64, 67}, 48, {{0, 1, 76}, {1, 0.5, 74}, {1.5, 0.5, 72}, {2, 1, 74}, {3, 1, 76}}},
          {{57, 60, 64}, 45, {{0, 1.5, 72}, {1.5, 0.5, 69}, {2, 1, 71}, {3, 1, 72}}},
          {{57, 60, 65}, 41, {{0, 1, 69}, {1, 1, 72}, {2, 1.5, 77}, {3.5, 0.5, 76}}},
          {{55, 59, 62}, 43, {{0, 2, 74}, {2, 1, 71}, {3, 1, 67}}},
          {{60, 64, 67}, 48, {{0, 1, 76}, {1, 1, 79}, {2, 1.5, 84}, {3.5, 0.5, 83}}},
          {{57, 60, 64}, 45, {{0, 1, 81}, {1, 1, 79}, {2, 2, 76}}},
          {{57, 62, 65}, 38, {{0, 1, 77}, {1, 0.5, 76}, {1.5, 0.5, 74}, {2, 1, 72}, {3, 1, 74}}},
          {{55, 59, 62}, 43, {{0, 2, 71}, {2, 1, 74}, {3, 1, 67}}},
      }};
}
// clang-format on

// G major, bouncing: I - V - vi - IV, twice varied, then vi - IV - I - V back to the top.
// clang-format off
Track GamesScore() {
  const Bar g1{{55, 59, 62}, 43,
               {{0, 0.5, 74}, {0.5, 0.5, 79}, {1, 0.5, 83}, {1.5, 0.5, 79}, {2, 1, 81}, {3, 1, 79}}};
  return Track{
      126.0,
      {
          g1,
          {{57, 62, 66}, 50, {{0, 0.5, 78}, {0.5, 0.5, 81}, {1, 1, 86}, {2, 0.5, 84}, {2.5, 0.5, 83},
                              {3, 1, 81}}},
          {{55, 59, 64}, 40, {{0, 1, 79}, {1, 0.5, 83}, {1.5, 0.5, 81}, {2, 1, 79}, {3, 1, 76}}},
          {{55, 60, 64}, 48, {{0, 1.5, 76}, {1.5, 0.5, 79}, {2, 1, 84}, {3, 1, 83}}},
          g1,
          {{57, 62, 66}, 50, {{0, 0.5, 78}, {0.5, 0.5, 81}, {1, 0.5, 86}, {1.5, 0.5, 81}, {2, 2, 78}}},
          {{55, 60, 64}, 48, {{0, 0.5, 76}, {0.5, 0.5, 79}, {1, 0.5, 84}, {1.5, 0.5, 79}, {2, 1, 76},
                              {3, 1, 72}}},
          {{57, 62, 66}, 50, {{0, 2, 74}, {2, 0.5, 78}, {2.5, 0.5, 81}, {3, 1, 86}}},
          {{55, 59, 64}, 40, {{0, 1, 83}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 1, 79}, {3, 1, 83}}},
          {{55, 60, 64}, 48, {{0, 1, 84}, {1, 0.5, 83}, {1.5, 0.5, 81}, {2, 2, 79}}},
          {{55, 59, 62}, 43, {{0, 0.5, 79}, {0.5, 0.5, 83}, {1, 0.5, 86}, {1.5, 0.5, 83}, {2, 1, 86},
                              {3, 1, 83}}},
          {{57, 62, 66}, 50, {{0, 1, 81}, {1, 1, 78}, {2, 1, 74}, {3, 1, 78}}},
      }};
}
// clang-format on

}  // namespace

std::shared_ptr<const AudioClip> MakeRoomMusic() {
  static const Wavetable bell{1.0f, 0.0f, 0.2f, 0.0f, 0.05f};
  Track track = RoomScore();
  std::vector<float> out = EmptyTrack(track);
  synth::NoteCache notes;
  AddPad(notes, out, track, 0.05f);
  AddBass(notes, out, track, 0.14f, 1.0, {0, -1, 0, 1});
  AddMelody(notes, out, track, bell, 0.15f, 2.2);
  synth::Normalise(out, kTrackPeak);
  return std::make_shared<const AudioClip>("music_room", std::move(out), true);
}

std::shared_ptr<const AudioClip> MakeGamesMusic() {
  static const Wavetable lead{1.0f, 0.0f, 0.33f, 0.0f, 0.2f};
  Track track = GamesScore();
  std::vector<float> out = EmptyTrack(track);
  synth::NoteCache notes;
  AddPad(notes, out, track, 0.035f);
  AddBass(notes, out, track, 0.13f, 0.5, {0, 1, 0, 1, 0, 1, 0, 1});
  AddArpeggio(notes, out, track, 0.045f);
  AddDrums(notes, out, track, 0.22f);
  AddMelody(notes, out, track, lead, 0.12f, 3.0);
  synth::Normalise(out, kTrackPeak);
  return std::make_shared<const AudioClip>("music_games", std::move(out), true);
}

}  // namespace engine
