#include "platform/audio/Stings.h"

#include <cmath>

#include "platform/audio/EffectKit.h"
#include "platform/audio/Synth.h"

namespace engine {
namespace {

using effects::Bright;
using effects::Finish;
using synth::AddNote;
using synth::MidiHz;
using synth::Note;

// A short phrase of bright notes: (start seconds, MIDI note, held seconds).
struct PhraseNote {
  double start;
  int midi;
  double hold;
};

std::vector<float> Phrase(const synth::Wavetable& wave, std::initializer_list<PhraseNote> notes,
                          double seconds, double decay) {
  std::vector<float> out(synth::SampleCount(seconds), 0.0f);
  for (const PhraseNote& n : notes) {
    AddNote(out, wave,
            Note{.startSeconds = n.start,
                 .holdSeconds = n.hold,
                 .hz = MidiHz(n.midi),
                 .amplitude = 1.0f,
                 .attackSeconds = 0.004,
                 .releaseSeconds = 0.12,
                 .decayPerSecond = decay});
  }
  return out;
}

// A soft wooden tick, lower than the navigation click: a drawer opened.
std::vector<float> Toggle() {
  std::vector<float> out(synth::SampleCount(0.07), 0.0f);
  for (auto [start, hz] : {std::pair{0.0, 900.0}, {0.028, 1250.0}}) {
    AddNote(out, synth::SineWave(),
            Note{.startSeconds = start,
                 .holdSeconds = 0.012,
                 .hz = hz,
                 .endHz = hz * 0.8,
                 .amplitude = start == 0.0 ? 1.0f : 0.6f,
                 .attackSeconds = 0.001,
                 .releaseSeconds = 0.02,
                 .decayPerSecond = 30.0});
  }
  return Finish(std::move(out), effects::kClickLufs);
}

// Time is up on the board: three notes falling in the board's F major, landing softly.
std::vector<float> EndMatch3() {
  std::vector<float> out = Phrase(
      Bright(), {{0.0, 84, 0.12}, {0.14, 81, 0.12}, {0.28, 77, 0.12}, {0.42, 72, 0.5}}, 1.1, 3.0);
  return Finish(std::move(out), effects::kRewardLufs);
}

// Time is up on the cards: a plucked turn in D major, ending on the tonic.
std::vector<float> EndMemory() {
  static const synth::Wavetable pluck{1.0f, 0.0f, 0.25f};
  std::vector<float> out = Phrase(
      pluck, {{0.0, 81, 0.1}, {0.11, 78, 0.1}, {0.22, 76, 0.1}, {0.33, 73, 0.1}, {0.44, 74, 0.6}},
      1.2, 4.0);
  return Finish(std::move(out), effects::kRewardLufs);
}

// The runner's pet falls: a bump, then a long slide down.
std::vector<float> EndRunner() {
  std::vector<float> out(synth::SampleCount(0.9), 0.0f);
  AddNote(out, synth::SineWave(),
          Note{.holdSeconds = 0.08,
               .hz = 180.0,
               .endHz = 70.0,
               .amplitude = 1.0f,
               .attackSeconds = 0.002,
               .releaseSeconds = 0.05,
               .decayPerSecond = 20.0});
  AddNote(out, Bright(),
          Note{.startSeconds = 0.12,
               .holdSeconds = 0.6,
               .hz = MidiHz(81),
               .endHz = MidiHz(57),
               .amplitude = 0.7f,
               .attackSeconds = 0.01,
               .releaseSeconds = 0.12,
               .decayPerSecond = 2.5});
  return Finish(std::move(out), effects::kRewardLufs);
}

// A new best: a quick fanfare up a major chord to a held top note with a shimmer above it.
std::vector<float> Best() {
  std::vector<float> out = Phrase(
      Bright(), {{0.0, 72, 0.08}, {0.09, 76, 0.08}, {0.18, 79, 0.08}, {0.27, 84, 0.55}}, 1.2, 2.0);
  for (double at : {0.3, 0.4, 0.5}) {
    AddNote(out, synth::SineWave(),
            Note{.startSeconds = at,
                 .holdSeconds = 0.05,
                 .hz = MidiHz(96 + 3 * (at - 0.3) * 10),
                 .amplitude = 0.25f,
                 .attackSeconds = 0.002,
                 .releaseSeconds = 0.08,
                 .decayPerSecond = 8.0});
  }
  return Finish(std::move(out), effects::kRewardLufs);
}

}  // namespace

std::vector<EffectRecipe> StingRecipes() {
  return {{"toggle", Toggle},
          {"end_match3", EndMatch3},
          {"end_memory", EndMemory},
          {"end_runner", EndRunner},
          {"best", Best}};
}

}  // namespace engine
