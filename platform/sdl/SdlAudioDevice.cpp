#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open() {
  if (device_ != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("audio: no audio (") + SDL_GetError() + "); the game plays silent");
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBlockFrames;
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Mono or surround devices are fine (every channel gets the same mix); SDL converts any
  // other rate or format, so the voices always run at the clips' own rate.
  SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device == 0) {
    Log::Info(std::string("audio: no audio device (") + SDL_GetError() +
              "); the game plays silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device_ = device;
  channels_ = obtained.channels;
  Mixer::Install(this);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::Close() {
  if (device_ == 0) return;
  // Returns once the callback has finished its last block, so nothing below races it.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (&Mixer::Current() == this) Mixer::Install(nullptr);
  voices_.StopAll();
  applying_.clear();
  queue_.clear();
  statuses_.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Send(Command command) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(command));
}

void SdlAudioDevice::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip,
                          const VoiceSettings& settings) {
  if (!clip) {
    Stop(voice);
    return;
  }
  // A fresh status per play: the callback may still write the old one until it sees this.
  auto status = std::make_shared<VoiceStatus>();
  statuses_[voice] = status;
  std::unique_ptr<ClipStream> stream = clip->OpenStream();
  // An effect not made yet is made here, on the game's thread, never in the audio callback.
  clip->Make();
  Send(Command{Command::Kind::Play, voice, std::move(clip), settings, std::move(status),
               std::move(stream)});
}

void SdlAudioDevice::Stop(VoiceId voice, float fadeSeconds) {
  if (statuses_.erase(voice) == 0) return;
  Send(Command{Command::Kind::Stop, voice, nullptr, {}, nullptr, nullptr, fadeSeconds});
}

void SdlAudioDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
  if (!IsPlaying(voice)) return;
  Send(Command{Command::Kind::Adjust, voice, nullptr, settings, nullptr, nullptr});
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = statuses_.find(voice);
  return it != statuses_.end() && !it->second->finished.load(std::memory_order_acquire);
}

double SdlAudioDevice::PlaybackSeconds(VoiceId voice) const {
  auto it = statuses_.find(voice);
  if (it == statuses_.end() || it->second->finished.load(std::memory_order_acquire)) return 0.0;
  return it->second->positionSeconds.load(std::memory_order_relaxed);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  int frames = bytes / static_cast<int>(sizeof(float) * device->channels_);
  device->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::Mix(float* out, int frames) {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    applying_.swap(queue_);
  }
  for (Command& c : applying_) {
    switch (c.kind) {
      case Command::Kind::Play:
        voices_.Play(c.voice, std::move(c.clip), c.settings, std::move(c.status),
                     std::move(c.stream));
        break;
      case Command::Kind::Stop: voices_.Stop(c.voice, c.fadeSeconds); break;
      case Command::Kind::Adjust: voices_.Adjust(c.voice, c.settings); break;
    }
  }
  // Keeps its capacity, so the queue stops allocating once it has seen a busy frame.
  applying_.clear();
  voices_.Render(out, frames, channels_);
}

}  // namespace engine
