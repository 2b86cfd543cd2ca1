#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// One play's worth of a clip that is made as it plays (the music): it renders the clip's
// samples in order, a looping clip carrying on from its start past its end. Owned by the voice
// that plays it; runs on the mixing thread.
class ClipStream {
 public:
  virtual ~ClipStream() = default;
  // Writes the next `frames` mono samples, each in -1..1, over `out`.
  virtual void Render(float* out, int frames) = 0;
};

// A sound: mono samples at kSampleRate, each in -1..1. Immutable once made and shared by every
// source that plays it (std::shared_ptr<const AudioClip>), so the mixing thread can read it
// while the game runs.
//
// A short effect keeps its samples, as 16-bit numbers: half the memory of floats, and the
// rounding lies some 80 dB under the quietest effect. They may be made later than the clip
// itself (the clip library makes them after the first frame): such a clip makes them, once, the
// first time anything asks for them or for its length, and Make() makes them at a moment of the
// caller's choosing. The device's Play makes them on the game's thread, so the mixing thread never
// waits for a synthesis. A music track is streamed instead: it keeps only what it
// needs to make its samples as they play (its score), since minutes of samples would cost tens
// of megabytes. A streamed clip plays at pitch 1.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  // A kept sample of 1.0 is this number.
  static constexpr float kPcmFullScale = 32767.0f;
  using StreamMaker = std::function<std::unique_ptr<ClipStream>()>;
  using PcmMaker = std::function<std::vector<int16_t>()>;

  // `loopable` marks a clip whose end joins its start without a step (the music tracks), so a
  // looping source plays it with no click at the seam. `group` names the effect this clip is a
  // copy of, for the mixer's limit on copies sounding at once (the match-3 clearing sounds are
  // one effect); empty means the clip's own name.
  AudioClip(std::string name, std::vector<float> samples, bool loopable = false,
            std::string group = "");
  // A streamed clip of `sampleCount` samples (one pass of a loop).
  AudioClip(std::string name, int sampleCount, StreamMaker makeStream, bool loopable);
  // An effect whose samples `makePcm` makes when they are first needed; `group` as above.
  AudioClip(std::string name, PcmMaker makePcm, std::string group = "");
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  const std::string& group() const { return group_; }
  // Makes the samples now if they are still to be made; safe from any thread, and at once
  // when they are made (or the clip is streamed).
  void Make() const;
  // False only for a clip whose samples are still to be made.
  bool made() const { return made_.load(std::memory_order_acquire); }
  // The kept samples as they play, in 16 bits (kPcmFullScale is 1.0); empty for a streamed clip.
  const std::vector<int16_t>& pcm() const {
    Make();
    return pcm_;
  }
  // The kept samples as floats in -1..1; empty for a streamed clip.
  std::vector<float> samples() const;
  // Samples in -1..1 in 16 bits, rounded; out of range and NaN are held at the nearer end.
  static std::vector<int16_t> ToPcm(const std::vector<float>& samples);
  int sampleCount() const {
    Make();
    return sampleCount_;
  }
  // Seconds of sound at pitch 1.
  double length() const { return static_cast<double>(sampleCount()) / kSampleRate; }
  bool loopable() const { return loopable_; }
  bool streamed() const { return static_cast<bool>(makeStream_); }
  // A fresh stream from the clip's start; nullptr for a clip that keeps its samples.
  std::unique_ptr<ClipStream> OpenStream() const;

 private:
  std::string name_;
  std::string group_;
  // Written once, under makeOnce_, by a clip made later; fixed after.
  mutable std::vector<int16_t> pcm_;
  mutable int sampleCount_;
  mutable PcmMaker makePcm_;
  mutable std::once_flag makeOnce_;
  mutable std::atomic<bool> made_{true};
  StreamMaker makeStream_;
  bool loopable_;
};

}  // namespace engine
