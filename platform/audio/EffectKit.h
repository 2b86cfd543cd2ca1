#pragma once

#include <vector>

#include "platform/audio/Synth.h"

// What every effect is made with: their levels, their finish, their common voices.
namespace engine::effects {

// How loud each kind of effect is, by its loudest 100 ms, against the music, which plays near
// -19 LUFS at the player's default volume. Set by loudness, not by peak: a click and a coin of
// the same peak sound 14 dB apart.
// The navigation click and the pantry's toggle: 6 dB over the music, heard but never in the way.
inline constexpr double kClickLufs = -13.0;
// Care and play: the bowl, the toilet, a card turned, a jump, a refusal, the menus.
inline constexpr double kActionLufs = -11.0;
// Rewards, 10 dB over the music: coins, clears, pairs, the pet's heart, the end of a game.
inline constexpr double kRewardLufs = -9.0;
// A clearing sound, a reward that comes three or more at once: a decibel under the others.
inline constexpr double kClearLufs = kRewardLufs - 1.0;
// The pet's voices, the bark as loud as the meow.
inline constexpr double kVoiceLufs = -8.7;
// No effect peaks higher, so an effect over the music stays under the soft clip.
inline constexpr float kPeakCeiling = 0.42f;

// Square-ish (odd harmonics): the bright, toy-like voice of the game's chimes and blips.
const synth::Wavetable& Bright();
// Sawtooth-ish: buzzy voices (the refusal, the bark).
const synth::Wavetable& Buzzy();

// Linear fade-out over the last `seconds`, so a noise-based sound ends at silence.
void FadeOut(std::vector<float>& samples, double seconds);

// Drives the sound into a soft saturation (tanh, `drive` times its peak): denser and rougher,
// louder for the same peak.
void Saturate(std::vector<float>& samples, float drive);

// The samples, brought to `lufs` (see SetLoudness), saturated first if their peaks would keep
// them from getting there under kPeakCeiling.
std::vector<float> Finish(std::vector<float> samples, double lufs);

}  // namespace engine::effects
