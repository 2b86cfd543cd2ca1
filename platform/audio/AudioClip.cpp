#include "platform/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loopable)
    : name_(std::move(name)), samples_(std::move(samples)), loopable_(loopable) {}

}  // namespace engine
