#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: mono 32-bit float samples at kSampleRate, each in -1..1. Immutable once made and
// shared by every source that plays it (std::shared_ptr<const AudioClip>), so the mixing thread
// can read it while the game runs.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // `loopable` marks a clip whose end joins its start without a step (the music tracks), so a
  // looping source plays it with no click at the seam.
  AudioClip(std::string name, std::vector<float> samples, bool loopable = false);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  int sampleCount() const { return static_cast<int>(samples_.size()); }
  // Seconds of sound at pitch 1.
  double length() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  bool loopable() const { return loopable_; }

 private:
  std::string name_;
  std::vector<float> samples_;
  bool loopable_;
};

}  // namespace engine
