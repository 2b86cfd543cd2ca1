/*
 * Composes the background music from tables and plays it as streams. Each Style gives tempo, key,
 * voices, levels and a list of Sections; a Composer walks them bar by bar, adds each layer's notes
 * to one Score and sorts them by start. Streamed wraps the finished scores in a clip, whose
 * streams share the scores but have players of their own. SelectGamesMusic only stores a number,
 * which a MusicStream reads at the start of each Render and crossfades to. Chance comes only from
 * the seeds in the tables, so the same tables give the same notes.
 */
#include "platform/audio/MusicTracks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/Score.h"
#include "platform/audio/Synth.h"

namespace engine {
namespace {

using synth::MidiHz;
using synth::Note;
using synth::Score;
using synth::ScoreNote;
using synth::Wavetable;

// The melody's rhythm shapes, the arpeggio's eight eighths, the drum pattern and the bass figures
// are all written for four beats, so this cannot change without them.
constexpr int kBeatsPerBar = 4;
// A change of variant fades over this long, as a change of track does.
constexpr double kVariantFadeSeconds = 0.4;

// An index into the variants MakeGamesMusic builds. Nothing else is published through it, as the
// scores are constant once built, so relaxed loads and stores are enough.
std::atomic<int> selectedGamesMusic{static_cast<int>(GamesMusic::Selection)};

// The layers a section plays.
enum Layer : unsigned {
  kPad = 1u << 0,
  kBass = 1u << 1,
  kMelody = 1u << 2,
  kCounter = 1u << 3,
  kArpeggio = 1u << 4,
  kKick = 1u << 5,
  kHats = 1u << 6,
  kSnare = 1u << 7,
  // The section's last bar ends in a drum fill and a run up into the next section.
  kFill = 1u << 8,
};

// One stretch of a track, as many bars long as it has chords.
struct Section {
  // The chord of each bar, as a degree of the scale (0 the tonic).
  std::vector<int> chords;
  // Layer bits joined with |. Switching the bass, arpeggio, counter or melody on or off also
  // changes what the later ones draw from the same seed.
  unsigned layers;
  // This pass's melody: the same section heard again is varied by another seed.
  uint32_t seed;
};

// All that tells one track from another; the Composer reads it and never changes it.
struct Style {
  double beatsPerMinute;
  // MIDI note of the tonic, in the melody's octave.
  int tonic;
  bool minor;
  // Points at one of the static waves below, since the notes keep this pointer after the Style is
  // gone.
  const Wavetable* lead;
  double leadDecay;
  // Note values the melody moves in, in beats; calm tracks move in longer ones.
  double shortestBeat;
  // The bass, one step per `bassBeats`: octave above the root (0, 1) or -1 for a rest.
  double bassBeats;
  // Entries times bassBeats must come to the four beats of a bar, as two entries of 2 beats or
  // eight of 0.5 do; a longer figure would run into the next bar.
  std::vector<int> bass;
  // Amplitudes of single notes: the pad sounds three at once, and the drums are scaled again, by
  // 0.4 for the kick, 0.45 for the snare and 0.3 for the hats.
  float pad, bassLevel, melody, counter, arpeggio, drums;
  float gain;
  std::vector<Section> sections;
};

// The entries are the strengths of the harmonics, the fundamental first. The wave is static
// because the notes of the scores point at it long after composing is over.
const Wavetable& PadWave() {
  static const Wavetable wave{1.0f, 0.3f, 0.12f};
  return wave;
}
const Wavetable& BassWave() {
  static const Wavetable wave{1.0f, 0.5f, 0.25f, 0.1f};
  return wave;
}
const Wavetable& Bell() {
  static const Wavetable wave{1.0f, 0.0f, 0.2f, 0.0f, 0.05f};
  return wave;
}
const Wavetable& Lead() {
  static const Wavetable wave{1.0f, 0.0f, 0.33f, 0.0f, 0.2f};
  return wave;
}
const Wavetable& Pluck() {
  static const Wavetable wave{1.0f, 0.0f, 0.25f};
  return wave;
}
const Wavetable& Reed() {
  static const Wavetable wave{1.0f, 0.45f, 0.3f, 0.15f, 0.08f};
  return wave;
}

// A small generator of its own, so the scores never depend on the game's seed.
class Draw {
 public:
  // The multiplier is odd, so under 32-bit wrapping no two seeds share a starting state.
  explicit Draw(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // Gives 0 to n - 1; n must be above zero. The low eight bits are dropped because they repeat
  // soonest in a generator that wraps at a power of two.
  int Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
  }

 private:
  uint32_t state_;
};

// Turns one Style into one Score. Every layer places its notes at offsets from the bar's start in
// seconds, and one bar hands the next the tune's place and the state of the section's Draw. Good
// for a single Compose, which moves the score out.
class Composer {
 public:
  // At 80 beats a minute a beat is 0.75 s and a bar 3 s.
  explicit Composer(const Style& style)
      : style_(style), beat_(60.0 / style.beatsPerMinute), bar_(beat_ * kBeatsPerBar) {}

  Score Compose() {
    double at = 0.0;
    for (const Section& section : style_.sections) {
      // A generator per section keeps an edit in one section from changing the draws of those
      // after it.
      Draw draw(section.seed);
      for (size_t b = 0; b < section.chords.size(); ++b) {
        const bool last = b + 1 == section.chords.size();
        Bar(at, section, section.chords[b], last, draw);
        at += bar_;
      }
    }
    // Whole bars, not the end of the last note, so a repeat falls on the beat: the room's 56 bars
    // of 3 s make 168 s.
    score_.length = synth::SampleCount(at);
    score_.gain = style_.gain;
    // Bar adds a bar's notes layer by layer, so they are out of time order until here. Being
    // stable, the sort keeps notes that start together in the order they were added.
    std::stable_sort(score_.notes.begin(), score_.notes.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.start < b.start; });
    return std::move(score_);
  }

 private:
  // MIDI note of a scale degree, which may lie in any octave: with a major tonic of 65, degree 9
  // is an octave and two steps up, 65 + 12 + 4 = 81.
  int Scale(int degree) const {
    static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
    const auto& steps = style_.minor ? kMinor : kMajor;
    // Integer division rounds towards zero, so degrees below the tonic need a form that rounds
    // down: -1 gives octave -1 and step 6, and -7 gives octave -1 and step 0. The step index thus
    // stays within 0 to 6.
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return style_.tonic + 12 * octave + steps[static_cast<size_t>(degree - 7 * octave)];
  }

  // The start is kept once, as a sample position in the score, and the note's own start is zeroed.
  // The snare and hats pass a null wave with a noise frequency.
  void Add(double seconds, const Wavetable* wave, Note note, double noiseHz = 0.0) {
    note.startSeconds = 0.0;
    score_.notes.push_back({synth::SampleCount(seconds), wave, note, noiseHz});
  }

  // The hold is in beats and follows the tempo; attack, release and decay are in seconds and do
  // not.
  void Tone(double seconds, const Wavetable& wave, int midi, double beats, float amplitude,
            double attack, double release, double decay) {
    Add(seconds, &wave,
        Note{.holdSeconds = beats * beat_,
             .hz = MidiHz(midi),
             .amplitude = amplitude,
             .attackSeconds = attack,
             .releaseSeconds = release,
             .decayPerSecond = decay});
  }

  // The bass, arpeggio, counter and melody draw from one generator in this order, so swapping two
  // calls changes the music of the sections that have both.
  void Bar(double at, const Section& s, int chord, bool last, Draw& draw) {
    // The chord's three notes, as scale degrees.
    const std::array<int, 3> triad{chord, chord + 2, chord + 4};
    if (s.layers & kPad) {
      for (int degree : triad) {
        Tone(at, PadWave(), Scale(degree) - 12, kBeatsPerBar, style_.pad, 0.35, 0.6, 0.15);
      }
    }
    if (s.layers & kBass) Bass(at, chord, draw);
    if (s.layers & kArpeggio) Arpeggio(at, triad, draw);
    if (s.layers & kCounter) Counter(at, triad, draw);
    if (s.layers & kMelody) Melody(at, triad, last, draw);
    if (s.layers & (kKick | kHats | kSnare)) Drums(at, s.layers, last && (s.layers & kFill));
  }

  // The style's bass figure on the chord's root; now and then its last note walks to the fifth.
  void Bass(double at, int chord, Draw& draw) {
    // Two octaves under the melody's register: with the tonic at 65 the home chord's root is 41,
    // and a figure entry of 1 plays 53.
    const int root = Scale(chord) - 24;
    // True for about one bar in three. Drawn before the figure is looked at, so its rests do not
    // shift later draws. A figure ending in a rest never walks, as the rest is skipped first.
    const bool walk = draw.Below(3) == 0;
    for (size_t step = 0; step < style_.bass.size(); ++step) {
      if (style_.bass[step] < 0) continue;
      int midi = root + 12 * style_.bass[step];
      if (walk && step + 1 == style_.bass.size()) midi = Scale(chord + 4) - 24;
      Tone(at + static_cast<double>(step) * style_.bassBeats * beat_, BassWave(), midi,
           style_.bassBeats * 0.85, style_.bassLevel, 0.008, 0.08, 3.0);
    }
  }

  // Eighths over the chord, in one of a few orders drawn for each bar.
  void Arpeggio(double at, const std::array<int, 3>& triad, Draw& draw) {
    static constexpr std::array<std::array<int, 8>, 4> kOrders{{{0, 1, 2, 1, 0, 1, 2, 1},
                                                                {0, 1, 2, 3, 2, 1, 0, 1},
                                                                {2, 1, 0, 1, 2, 3, 2, 1},
                                                                {0, 2, 1, 3, 0, 2, 1, 2}}};
    const auto& order = kOrders[static_cast<size_t>(draw.Below(4))];
    for (size_t step = 0; step < order.size(); ++step) {
      // Step 3 of a chord is its root an octave up.
      int degree = order[step] < 3 ? triad[static_cast<size_t>(order[step])] : triad[0] + 7;
      // Eight steps half a beat apart fill the bar, each held for 0.4 of a beat.
      Tone(at + static_cast<double>(step) * 0.5 * beat_, Pluck(), Scale(degree), 0.4,
           style_.arpeggio, 0.004, 0.06, 9.0);
    }
  }

  // Long notes under the melody, on the chord's upper notes, moving twice a bar.
  void Counter(double at, const std::array<int, 3>& triad, Draw& draw) {
    for (int half = 0; half < 2; ++half) {
      // Index 1 or 2, so the third or the fifth and never the root, seven degrees (an octave)
      // down: over the home chord that is degree -5 or -3.
      int degree = triad[static_cast<size_t>(1 + draw.Below(2))] - 7;
      Tone(at + half * 2 * beat_, Reed(), Scale(degree), 1.8, style_.counter, 0.08, 0.3, 0.8);
    }
  }

  // A melody that walks the scale and lands on the chord's notes on the strong beats; the
  // rhythm of each bar is drawn from a few shapes, and a section's last bar holds a long note.
  void Melody(double at, const std::array<int, 3>& triad, bool last, Draw& draw) {
    static const std::vector<std::vector<double>> kShapes{
        {0, 1, 2, 3},        {0, 1.5, 2, 3},         {0, 0.5, 1, 2, 3},      {0, 2, 3},
        {0, 1, 1.5, 2, 3.5}, {0, 0.5, 1, 1.5, 2, 3}, {0, 1, 2, 2.5, 3, 3.5}, {0, 3}};
    std::vector<double> onsets;
    if (last) {
      // No rhythm is drawn here; the third note starts on beat 2 and has the remaining two beats
      // to itself.
      onsets = {0, 1, 2};
    } else {
      // Draws until a shape has no gap under the shortest value. At 1 beat only {0, 1, 2, 3}, {0,
      // 2, 3} and {0, 3} pass; at 0.5 all do. At least one shape must pass, or the loop never
      // ends.
      do {
        onsets = kShapes[static_cast<size_t>(draw.Below(static_cast<int>(kShapes.size())))];
        // Calm tracks leave out shapes quicker than their shortest note value.
      } while (std::adjacent_find(onsets.begin(), onsets.end(), [this](double a, double b) {
                 return b - a < style_.shortestBeat;
               }) != onsets.end());
    }
    for (size_t k = 0; k < onsets.size(); ++k) {
      double onset = onsets[k];
      double next = k + 1 < onsets.size() ? onsets[k + 1] : kBeatsPerBar;
      bool strong = onset == 0.0 || onset == 2.0;
      if (strong || last) {
        // The chord note nearest to where the tune is.
        int best = triad[0];
        // Tries each chord note in three octaves; on a tie the one found first stays. With the
        // tune at degree 2 and the chord on 5, the notes are 5, 7 and 9: best goes from 5 to 0 (7
        // - 7) and then to 2 (9 - 7), so the tune stays where it is.
        for (int degree : triad) {
          for (int octave : {-7, 0, 7}) {
            if (std::abs(degree + octave - degree_) < std::abs(best - degree_)) {
              best = degree + octave;
            }
          }
        }
        degree_ = best;
      } else {
        static constexpr std::array<int, 5> kSteps{-2, -1, 1, 1, 2};
        // A weak beat moves by one or two degrees. The step +1 is listed twice, so the walk leans
        // upwards until a strong beat ties it to the chord again.
        degree_ += kSteps[static_cast<size_t>(draw.Below(5))];
      }
      // Within a tenth above the tonic and a fourth below it.
      degree_ = std::clamp(degree_, -3, 9);
      // Held for nine tenths of the time to the next onset, which sets repeated notes apart.
      Tone(at + onset * beat_, *style_.lead, Scale(degree_), (next - onset) * 0.9, style_.melody,
           0.012, 0.18, style_.leadDecay);
    }
  }

  // A plain bar has kicks on beats 0 and 2, snares on 1 and 3 and hats halfway between beats, each
  // only if its layer is set. A fill adds a kick on beat 3 and doubles the late snares, which then
  // fall on 1, 2, 2.5, 3 and 3.5.
  void Drums(double at, unsigned layers, bool fill) {
    for (int b = 0; b < kBeatsPerBar; ++b) {
      double t = at + b * beat_;
      if ((layers & kKick) && (b % 2 == 0 || (fill && b == 3))) {
        Add(t, &synth::SineWave(),
            Note{.holdSeconds = 0.11,
                 .hz = 130.0,
                 .endHz = 48.0,
                 .amplitude = style_.drums * 0.4f,
                 .attackSeconds = 0.003,
                 .releaseSeconds = 0.05,
                 .decayPerSecond = 14.0});
      }
      if ((layers & kSnare) && (b % 2 == 1 || (fill && b >= 2))) {
        for (double offset : fill&& b >= 2 ? std::vector<double>{0, 0.5} : std::vector<double>{0}) {
          Add(t + offset * beat_, nullptr,
              Note{.holdSeconds = 0.06,
                   .amplitude = style_.drums * 0.45f,
                   .attackSeconds = 0.002,
                   .releaseSeconds = 0.07,
                   .decayPerSecond = 30.0},
              1800.0);
        }
      }
      if (layers & kHats) {
        Add(t + 0.5 * beat_, nullptr,
            Note{.holdSeconds = 0.01,
                 .amplitude = style_.drums * 0.3f,
                 .attackSeconds = 0.001,
                 .releaseSeconds = 0.025},
            7000.0);
      }
    }
  }

  // Not a copy: the Style has to outlive the Composer.
  const Style& style_;
  // Must stay declared before bar_, which is computed from it, as members are initialised in order
  // of declaration.
  const double beat_;
  const double bar_;
  // The tune's place as a scale degree, starting on the third. It is kept across bars and
  // sections, so each bar goes on from where the last one ended.
  int degree_ = 2;
  Score score_;
};

// Plays one of a track's variants, crossfading when another is selected.
class MusicStream final : public ClipStream {
 public:
  MusicStream(std::shared_ptr<const std::vector<Score>> variants, const std::atomic<int>* selected)
      : variants_(std::move(variants)), selected_(selected) {
    // The players come before the call to Selected, which clamps to their number; there must be at
    // least one variant.
    for (const Score& score : *variants_) players_.emplace_back(score);
    current_ = Selected();
    fadeLength_ = synth::SampleCount(kVariantFadeSeconds);
    scratch_.resize(1024);
  }

  void Render(float* out, int frames) override {
    std::fill(out, out + frames, 0.0f);
    // Read once per call, so a change of variant begins at the start of a buffer and not within
    // it.
    const int wanted = Selected();
    if (wanted != current_) {
      previous_ = current_;
      current_ = wanted;
      // The newly chosen variant begins from its start, while the old one plays on from where it
      // was as it fades.
      players_[static_cast<size_t>(current_)].Restart();
      fadeDone_ = 0;
    }
    for (int done = 0; done < frames;) {
      // The scratch buffer bounds each round: 2500 frames go as 1024, 1024 and 452.
      const int n = std::min(frames - done, static_cast<int>(scratch_.size()));
      players_[static_cast<size_t>(current_)].Render(out + done, n);
      if (previous_ >= 0) Crossfade(out + done, n);
      done += n;
    }
  }

 private:
  // A track with no selector plays variant 0. The clamp keeps a stored number from indexing past
  // the players.
  int Selected() const {
    int variant = selected_ ? selected_->load(std::memory_order_relaxed) : 0;
    return std::clamp(variant, 0, static_cast<int>(players_.size()) - 1);
  }

  // Expects the new variant's samples in `out` already, and mixes the old variant into them.
  void Crossfade(float* out, int frames) {
    std::fill(scratch_.begin(), scratch_.begin() + frames, 0.0f);
    players_[static_cast<size_t>(previous_)].Render(scratch_.data(), frames);
    for (int i = 0; i < frames; ++i) {
      // Goes from 0 to a quarter turn. Halfway both factors are about 0.71; their squares always
      // add up to 1, so the power of two unrelated tunes stays level where a linear fade would
      // dip. The min holds the angle at its end when the fade finishes inside a chunk, leaving the
      // old variant silent for the rest.
      float x = 0.5f * std::numbers::pi_v<float> *
                static_cast<float>(std::min(fadeDone_, fadeLength_)) /
                static_cast<float>(fadeLength_);
      out[i] = out[i] * std::sin(x) + scratch_[static_cast<size_t>(i)] * std::cos(x);
      ++fadeDone_;
    }
    if (fadeDone_ >= fadeLength_) previous_ = -1;
  }

  // Shared with the clip's factory, so the scores last as long as any stream that plays them.
  std::shared_ptr<const std::vector<Score>> variants_;
  // Not owned, and null for a track with a single variant; otherwise it must outlive the stream.
  const std::atomic<int>* selected_;
  std::vector<synth::ScorePlayer> players_;
  std::vector<float> scratch_;
  int current_ = 0;
  // The variant fading out, or -1 when no fade is under way.
  int previous_ = -1;
  int fadeDone_ = 0;
  int fadeLength_ = 1;
};

// Needs at least one score. The factory lambda holds the scores, and every stream it makes has its
// own position and fade.
std::shared_ptr<const AudioClip> Streamed(const char* name, std::vector<Score> variants,
                                          const std::atomic<int>* selected) {
  auto shared = std::make_shared<const std::vector<Score>>(std::move(variants));
  // The clip gives the first variant's length, though variants differ: the selection's 48 bars
  // last about 102.9 s, the match-3 ones 96 s.
  const int length = static_cast<int>(shared->front().length);
  return std::make_shared<const AudioClip>(
      name, length,
      [shared, selected]() -> std::unique_ptr<ClipStream> {
        return std::make_unique<MusicStream>(shared, selected);
      },
      true);
}

// clang-format off
// Chord runs of four bars, as scale degrees.
const std::vector<int> kHome{0, 5, 3, 4};      // I vi IV V
const std::vector<int> kLift{0, 2, 3, 4};      // I iii IV V
const std::vector<int> kTurn{5, 3, 0, 4};      // vi IV I V
const std::vector<int> kAway{3, 4, 2, 5};      // IV V iii vi
// Comes to rest on the tonic for two bars, where the other major runs end on a chord that leads
// on.
const std::vector<int> kBack{1, 4, 0, 0};      // ii V I I
const std::vector<int> kMinorHome{0, 5, 2, 6}; // i VI III VII
const std::vector<int> kMinorDrive{0, 3, 4, 0}; // i iv v i
const std::vector<int> kMinorLift{5, 6, 0, 4};  // VI VII i v
// clang-format on

std::vector<int> Join(std::initializer_list<std::vector<int>> runs) {
  std::vector<int> all;
  for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

// The calm track. Its shortest value of one beat rules out the quicker rhythms, and the arpeggio
// and drum levels are 0 because no section asks for those layers. It opens on the pad alone and
// closes on pad and bass, so the repeat comes in quietly.
Style RoomStyle() {
  return Style{.beatsPerMinute = 80.0,
               .tonic = 65,
               .minor = false,
               .lead = &Bell(),
               .leadDecay = 2.2,
               .shortestBeat = 1.0,
               .bassBeats = 2.0,
               .bass = {0, 0},
               .pad = 0.05f,
               .bassLevel = 0.12f,
               .melody = 0.13f,
               .counter = 0.045f,
               .arpeggio = 0.0f,
               .drums = 0.0f,
               .gain = 1.5f,
               .sections = {
                   {kHome, kPad, 1},
                   {Join({kHome, kLift}), kPad | kBass | kMelody, 2},
                   {Join({kHome, kLift}), kPad | kBass | kMelody | kCounter, 3},
                   {Join({kTurn, kAway}), kPad | kBass | kCounter, 4},
                   {Join({kTurn, kBack}), kPad | kBass | kMelody, 5},
                   {Join({kHome, kLift}), kPad | kMelody | kCounter, 6},
                   {Join({kAway, kBack}), kPad | kBass | kMelody | kCounter, 7},
                   {kHome, kPad | kBass, 8},
               }};
}

// Variant 0 of the games' music. The fourth section drops the drums and the melody, a rest before
// both return in the fifth.
Style SelectionStyle() {
  const unsigned groove = kPad | kBass | kKick | kHats;
  return Style{.beatsPerMinute = 112.0,
               .tonic = 79,
               .minor = false,
               .lead = &Lead(),
               .leadDecay = 3.0,
               .shortestBeat = 0.5,
               .bassBeats = 1.0,
               .bass = {0, 1, 0, 1},
               .pad = 0.035f,
               .bassLevel = 0.12f,
               .melody = 0.11f,
               .counter = 0.04f,
               .arpeggio = 0.04f,
               .drums = 0.2f,
               .gain = 1.45f,
               .sections = {
                   {Join({kHome, kHome}), groove | kArpeggio | kFill, 11},
                   {Join({kHome, kLift}), groove | kMelody | kSnare, 12},
                   {Join({kTurn, kAway}), groove | kMelody | kCounter | kSnare | kFill, 13},
                   {Join({kHome, kBack}), kPad | kBass | kArpeggio | kCounter, 14},
                   {Join({kHome, kLift}), groove | kMelody | kArpeggio | kSnare, 15},
                   {Join({kAway, kBack}), groove | kMelody | kCounter | kSnare | kFill, 16},
               }};
}

// The bass jumps an octave on every eighth. In the fourth section the hats alone keep time, with
// no kick, snare or melody.
Style Match3Style() {
  const unsigned groove = kPad | kBass | kKick | kHats | kSnare;
  return Style{.beatsPerMinute = 120.0,
               .tonic = 77,
               .minor = false,
               .lead = &Lead(),
               .leadDecay = 4.0,
               .shortestBeat = 0.5,
               .bassBeats = 0.5,
               .bass = {0, 1, 0, 1, 0, 1, 0, 1},
               .pad = 0.04f,
               .bassLevel = 0.09f,
               .melody = 0.11f,
               .counter = 0.035f,
               .arpeggio = 0.045f,
               .drums = 0.2f,
               .gain = 1.5f,
               .sections = {
                   {Join({kLift, kLift}), groove | kArpeggio | kFill, 21},
                   {Join({kHome, kTurn}), groove | kMelody, 22},
                   {Join({kHome, kTurn}), groove | kMelody | kArpeggio | kFill, 23},
                   {Join({kAway, kBack}), kPad | kBass | kHats | kCounter | kArpeggio, 24},
                   {Join({kHome, kTurn}), groove | kMelody | kCounter, 25},
                   {Join({kAway, kBack}), groove | kMelody | kArpeggio | kFill, 26},
               }};
}

// No kick or snare in any section, and a bass that sounds only on beats 0 and 2, an octave apart.
Style MemoryStyle() {
  return Style{.beatsPerMinute = 96.0,
               .tonic = 74,
               .minor = false,
               .lead = &Pluck(),
               .leadDecay = 5.0,
               .shortestBeat = 0.5,
               .bassBeats = 1.0,
               .bass = {0, -1, 1, -1},
               .pad = 0.04f,
               .bassLevel = 0.11f,
               .melody = 0.13f,
               .counter = 0.045f,
               .arpeggio = 0.035f,
               .drums = 0.14f,
               .gain = 1.7f,
               .sections = {
                   {Join({kTurn, kHome}), kPad | kBass | kArpeggio | kHats, 31},
                   {Join({kHome, kLift}), kPad | kBass | kMelody | kHats, 32},
                   {Join({kAway, kBack}), kPad | kBass | kMelody | kCounter, 33},
                   {Join({kTurn, kHome}), kPad | kArpeggio | kCounter | kHats, 34},
                   {Join({kHome, kBack}), kPad | kBass | kMelody | kArpeggio | kHats, 35},
               }};
}

// The one style in minor and the fastest, a bar lasting about 1.74 s. Its first section has no
// snare, so the fill there adds just the kick on beat 3.
Style RunnerStyle() {
  const unsigned drive = kPad | kBass | kKick | kHats | kSnare;
  return Style{
      .beatsPerMinute = 138.0,
      .tonic = 69,
      .minor = true,
      .lead = &Lead(),
      .leadDecay = 3.5,
      .shortestBeat = 0.5,
      .bassBeats = 0.5,
      .bass = {0, 0, 1, 0, 0, 1, 0, 1},
      .pad = 0.03f,
      .bassLevel = 0.12f,
      .melody = 0.11f,
      .counter = 0.035f,
      .arpeggio = 0.04f,
      .drums = 0.22f,
      .gain = 1.4f,
      .sections = {
          {Join({kMinorDrive, kMinorDrive}), kBass | kKick | kHats | kFill, 41},
          {Join({kMinorHome, kMinorHome}), drive | kMelody, 42},
          {Join({kMinorHome, kMinorLift}), drive | kMelody | kArpeggio | kFill, 43},
          {Join({kMinorLift, kMinorDrive}), kPad | kBass | kHats | kCounter | kArpeggio, 44},
          {Join({kMinorHome, kMinorHome}), drive | kMelody | kCounter, 45},
          {Join({kMinorHome, kMinorLift}), drive | kMelody | kArpeggio, 46},
          {Join({kMinorLift, kMinorDrive}), drive | kMelody | kCounter | kFill, 47},
          {Join({kMinorDrive, kMinorHome}), drive | kArpeggio, 48},
      }};
}

}  // namespace

std::shared_ptr<const AudioClip> MakeRoomMusic() {
  std::vector<Score> one;
  // The temporary Style lives until the end of this statement, which covers the whole of Compose;
  // a Composer kept in a variable would be left with a dangling reference.
  one.push_back(Composer(RoomStyle()).Compose());
  return Streamed("music_room", std::move(one), nullptr);
}

std::shared_ptr<const AudioClip> MakeGamesMusic() {
  // In the order of GamesMusic.
  std::vector<Score> variants;
  // The position in this list is the number SelectGamesMusic stores, so a new variant needs the
  // same place here and in the enum.
  for (const Style& style : {SelectionStyle(), Match3Style(), MemoryStyle(), RunnerStyle()}) {
    variants.push_back(Composer(style).Compose());
  }
  return Streamed("music_games", std::move(variants), &selectedGamesMusic);
}

// Returns at once; a playing stream takes up the change at its next Render and fades over 0.4 s,
// and a stream made later starts on this variant.
void SelectGamesMusic(GamesMusic variant) {
  selectedGamesMusic.store(static_cast<int>(variant), std::memory_order_relaxed);
}

}  // namespace engine
