/*
 * A clip keeps samples converted at once, keeps samples made on demand, or opens streams. Only the
 * on-demand constructor lowers made_, so Make returns immediately for the other two.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace engine {

std::vector<int16_t> AudioClip::ToPcm(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float s = samples[i];
    const float clamped = s > 1.0f ? 1.0f : (s >= -1.0f ? s : -1.0f);  // NaN too: -1
    // 0.5 scales to 16383.5 and is rounded to 16384 in the default rounding mode; -1 becomes
    // -32767, so -32768 is not produced.
    pcm[i] = static_cast<int16_t>(std::lrint(clamped * kPcmFullScale));
  }
  return pcm;
}

// Members initialise in declaration order: name_ is ready when an empty group copies it, and pcm_
// when its size is taken.
AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loopable, std::string group)
    : name_(std::move(name)),
      group_(group.empty() ? name_ : std::move(group)),
      pcm_(ToPcm(samples)),
      sampleCount_(static_cast<int>(pcm_.size())),
      loopable_(loopable) {}

AudioClip::AudioClip(std::string name, int sampleCount, StreamMaker makeStream, bool loopable)
    : name_(std::move(name)),
      group_(name_),
      sampleCount_(sampleCount),
      makeStream_(std::move(makeStream)),
      loopable_(loopable) {}

AudioClip::AudioClip(std::string name, PcmMaker makePcm, std::string group)
    : name_(std::move(name)),
      group_(group.empty() ? name_ : std::move(group)),
      sampleCount_(0),
      makePcm_(std::move(makePcm)),
      made_(false),
      loopable_(false) {}

void AudioClip::Make() const {
  if (made()) return;
  // Threads arriving together wait here until one has made the samples. If the maker throws, the
  // next call tries again.
  std::call_once(makeOnce_, [this] {
    pcm_ = makePcm_();
    sampleCount_ = static_cast<int>(pcm_.size());
    makePcm_ = nullptr;
    // Stored last, with release order: a thread that sees true in made() also sees the finished
    // samples and count.
    made_.store(true, std::memory_order_release);
  });
}

std::vector<float> AudioClip::samples() const {
  const std::vector<int16_t>& kept = pcm();
  std::vector<float> out(kept.size());
  for (size_t i = 0; i < kept.size(); ++i) out[i] = static_cast<float>(kept[i]) / kPcmFullScale;
  return out;
}

std::unique_ptr<ClipStream> AudioClip::OpenStream() const {
  return makeStream_ ? makeStream_() : nullptr;
}

}  // namespace engine
