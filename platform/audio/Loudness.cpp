/*
 * Measures loudness from K-weighted samples and scales sounds to a wanted level. KWeighted runs
 * the signal through two filters, SquareSums turns the result into running sums, and LoudestWindow
 * and Integrated read window means from those sums before Lufs converts them. SetLoudness builds
 * on LoudestWindow. Means stay as plain mean squares until the last step, since decibels cannot be
 * averaged directly.
 */
#include "platform/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

namespace engine::loudness {
namespace {

// The two K-weighting stages, made for our sample rate from their analogue shapes.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // Carries the last two inputs and outputs from call to call, so one Biquad serves one signal, in
  // order, and starts at rest.
  double Process(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Leaves the lowest frequencies at gain 1 and lifts the highest by vh, about 4 dB.
Biquad PresenceShelf() {
  const double k = std::tan(std::numbers::pi * 1681.974450955533 / AudioClip::kSampleRate);
  const double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                (1.0 - k / q + k * k) / a0};
}

Biquad BassCut() {
  const double k = std::tan(std::numbers::pi * 38.13547087602444 / AudioClip::kSampleRate);
  const double q = 0.5003270373238773;
  const double a0 = 1.0 + k / q + k * k;
  // The weights 1, -2, 1 add up to zero, so a constant offset in the signal counts for nothing.
  return Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Mean square of one channel to LUFS, counted on both channels of the device.
double Lufs(double meanSquare) {
  if (meanSquare <= 0.0) return kSilenceLufs;
  // The factor 2 adds 3 dB for the second channel: a mean square of 0.5 gives -0.691.
  return std::max(kSilenceLufs, -0.691 + 10.0 * std::log10(2.0 * meanSquare));
}

// Running sums of the weighted squares, so any window's mean is two look-ups.
std::vector<double> SquareSums(std::span<const float> mono) {
  std::vector<double> weighted = KWeighted(mono);
  // One entry longer than the signal, so that a window starting at sample 0 subtracts a zero.
  std::vector<double> sums(weighted.size() + 1, 0.0);
  for (size_t i = 0; i < weighted.size(); ++i) sums[i + 1] = sums[i] + weighted[i] * weighted[i];
  return sums;
}

double WindowMean(const std::vector<double>& sums, size_t from, size_t length) {
  return (sums[from + length] - sums[from]) / static_cast<double>(length);
}

size_t Samples(double seconds) {
  return static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate));
}

}  // namespace

std::vector<double> KWeighted(std::span<const float> mono) {
  Biquad shelf = PresenceShelf();
  Biquad cut = BassCut();
  std::vector<double> out(mono.size());
  for (size_t i = 0; i < mono.size(); ++i) out[i] = cut.Process(shelf.Process(mono[i]));
  return out;
}

double LoudestWindow(std::span<const float> mono, double windowSeconds) {
  if (mono.empty()) return kSilenceLufs;
  const std::vector<double> sums = SquareSums(mono);
  // A sound shorter than the window is averaged over its own length; at least one sample keeps
  // WindowMean from dividing by zero.
  const size_t window = std::min(mono.size(), std::max<size_t>(1, Samples(windowSeconds)));
  const size_t hop = Samples(0.01);
  double loudest = 0.0;
  for (size_t from = 0; from + window <= mono.size(); from += hop) {
    loudest = std::max(loudest, WindowMean(sums, from, window));
  }
  return Lufs(loudest);
}

void SetLoudness(std::vector<float>& mono, double lufs, float peakCeiling) {
  const double now = LoudestWindow(mono, 0.1);
  float peak = 0.0f;
  for (float s : mono) peak = std::max(peak, std::fabs(s));
  if (now <= kSilenceLufs || peak <= 0.0f) return;
  // Read at -15 and wanted at -9, a sound needs a factor of 2.0; with a peak of 0.3 under a
  // ceiling of 0.42 it gets 1.4.
  const float scale =
      std::min(static_cast<float>(std::pow(10.0, (lufs - now) / 20.0)), peakCeiling / peak);
  for (float& s : mono) s *= scale;
}

double Integrated(std::span<const float> mono) {
  const size_t block = Samples(0.4);
  if (mono.size() < block) return LoudestWindow(mono, 0.4);
  const std::vector<double> sums = SquareSums(mono);
  std::vector<double> blocks;
  for (size_t from = 0; from + block <= mono.size(); from += block / 4) {
    double mean = WindowMean(sums, from, block);
    if (Lufs(mean) > -70.0) blocks.push_back(mean);
  }
  auto gatedMean = [&blocks](double gateLufs) {
    double total = 0.0;
    int count = 0;
    for (double mean : blocks) {
      if (Lufs(mean) > gateLufs) {
        total += mean;
        ++count;
      }
    }
    return count > 0 ? total / count : 0.0;
  };
  // Blocks averaging -20 LUFS put the second gate at -30, so quiet passages do not pull the result
  // down.
  const double relativeGate = Lufs(gatedMean(-70.0)) - 10.0;
  return Lufs(gatedMean(relativeGate));
}

}  // namespace engine::loudness
