#pragma once

#include <span>
#include <vector>

namespace engine::loudness {

// Loudness as a listener hears it, not as a peak meter reads it: the signal through the
// K-weighting (a high shelf that favours the presence range and a high-pass that ignores the
// lowest bass), then the mean square in LUFS. The game's mix is mono played on both channels of
// the device, so a mono signal here counts as that two-channel sound.
//
// Used to set the effects' levels against the music, and by the audio report that checks them.

// Below any sound the game makes; the loudness of silence.
inline constexpr double kSilenceLufs = -120.0;

// The K-weighted signal, sample for sample, at AudioClip::kSampleRate.
std::vector<double> KWeighted(std::span<const float> mono);

// The loudest `windowSeconds` (windows stepped by 10 ms): 0.1 s reads a short effect's punch.
double LoudestWindow(std::span<const float> mono, double windowSeconds);

// Scales `mono` so that its loudest 100 ms reads `lufs`, but never past a peak of `peakCeiling`
// (a sound that would have to go past it stays quieter). Silence stays silence.
void SetLoudness(std::vector<float>& mono, double lufs, float peakCeiling);

// The loudness of a whole stretch: 400 ms blocks overlapping by three quarters, the blocks
// below -70 LUFS and then those 10 LU below the mean left out, as broadcast meters do.
double Integrated(std::span<const float> mono);

}  // namespace engine::loudness
