/*
 * Shapes raw synthesised samples into finished effects. Finish measures how loud a sound would be
 * with its peak at the ceiling, saturates it in up to three passes while that falls short, and
 * leaves the final scaling to SetLoudness.
 */
#include "platform/audio/EffectKit.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Loudness.h"

namespace engine::effects {

const synth::Wavetable& Bright() {
  static const synth::Wavetable wave{1.0f, 0.0f, 0.3f, 0.0f, 0.15f};
  return wave;
}

const synth::Wavetable& Buzzy() {
  static const synth::Wavetable wave{1.0f, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f};
  return wave;
}

void FadeOut(std::vector<float>& samples, double seconds) {
  int fade = std::min(static_cast<int>(samples.size()), synth::SampleCount(seconds));
  int from = static_cast<int>(samples.size()) - fade;
  // The last sample is multiplied by exactly 0: over four samples the factors are 0.75, 0.5, 0.25,
  // 0.
  for (int i = 0; i < fade; ++i) samples[from + i] *= 1.0f - static_cast<float>(i + 1) / fade;
}

void Saturate(std::vector<float>& samples, float drive) {
  synth::Normalise(samples, 1.0f);
  for (float& s : samples) s = std::tanh(drive * s);
}

std::vector<float> Finish(std::vector<float> samples, double lufs) {
  // A sound too spiky to reach its loudness under the ceiling has its peaks rounded off, as
  // gently as will do.
  for (float drive : {1.5f, 2.2f, 3.0f}) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak <= 0.0f) break;
    double atCeiling =
        loudness::LoudestWindow(samples, 0.1) + 20.0 * std::log10(kPeakCeiling / peak);
    if (atCeiling >= lufs - 0.5) break;
    // The passes compound, each working on the last one's output, so peak and loudness are
    // measured afresh every time.
    Saturate(samples, drive);
  }
  loudness::SetLoudness(samples, lufs, kPeakCeiling);
  return samples;
}

}  // namespace engine::effects
