#include "platform/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loopable, std::string group)
    : name_(std::move(name)),
      group_(group.empty() ? name_ : std::move(group)),
      samples_(std::move(samples)),
      sampleCount_(static_cast<int>(samples_.size())),
      loopable_(loopable) {}

AudioClip::AudioClip(std::string name, int sampleCount, StreamMaker makeStream, bool loopable)
    : name_(std::move(name)),
      group_(name_),
      sampleCount_(sampleCount),
      makeStream_(std::move(makeStream)),
      loopable_(loopable) {}

AudioClip::AudioClip(std::string name, SampleMaker makeSamples, std::string group)
    : name_(std::move(name)),
      group_(group.empty() ? name_ : std::move(group)),
      sampleCount_(0),
      makeSamples_(std::move(makeSamples)),
      made_(false),
      loopable_(false) {}

void AudioClip::Make() const {
  if (made()) return;
  std::call_once(makeOnce_, [this] {
    samples_ = makeSamples_();
    sampleCount_ = static_cast<int>(samples_.size());
    makeSamples_ = nullptr;
    made_.store(true, std::memory_order_release);
  });
}

std::unique_ptr<ClipStream> AudioClip::OpenStream() const {
  return makeStream_ ? makeStream_() : nullptr;
}

}  // namespace engine
