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

std::unique_ptr<ClipStream> AudioClip::OpenStream() const {
  return makeStream_ ? makeStream_() : nullptr;
}

}  // namespace engine
