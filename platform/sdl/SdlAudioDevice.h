#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/VoiceMixer.h"

namespace engine {

// The desktop's real mixer: an SDL audio device at 44100 Hz, float samples, whose callback
// mixes the voices with a VoiceMixer.
//
// Threads: the game (main thread) never touches the mixing state. Play, Stop and Adjust are
// queued as commands under a mutex held only to append or to swap the queue; the callback
// takes the whole queue at the start of each block, applies it, renders, and publishes every
// voice's position and end through the atomics of its VoiceStatus, which IsPlaying and
// PlaybackSeconds read. A voice therefore reads as playing from the moment Play is called,
// and as ended within one audio block (about 23 ms) of its last sample.
class SdlAudioDevice final : public Mixer {
 public:
  // Samples per channel in one callback block, about 23 ms. The audio thread wakes once a
  // block, and those wakes are most of what it costs (with SDL's dummy driver, as the measuring
  // script runs the game: 0.1-0.25 % of a core with the music muted, which adds some 0.05 %).
  // A larger block is rejected: a tap's sound waits up to a block to be picked up and then the
  // device's own buffer of about a block, so 2048 would start it up to 90 ms late.
  static constexpr int kBlockFrames = 1024;

  SdlAudioDevice() = default;
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Starts SDL's audio subsystem, opens the default output device and installs this as the
  // current Mixer. Without an audio device it logs one info line and returns false; the game
  // goes on with the silent mixer.
  bool Open();
  // Stops the device, puts the silent mixer back and shuts SDL's audio subsystem down again.
  // Safe to call when not open.
  void Close();
  bool isOpen() const { return device_ != 0; }

  void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip,
            const VoiceSettings& settings) override;
  void Stop(VoiceId voice, float fadeSeconds = kStopFadeSeconds) override;
  void Adjust(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  double PlaybackSeconds(VoiceId voice) const override;

 private:
  struct Command {
    enum class Kind { Play, Stop, Adjust };
    Kind kind = Kind::Stop;
    VoiceId voice = 0;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    std::shared_ptr<VoiceStatus> status;
    // A streamed clip's stream, opened here so the mixing thread does not allocate it.
    std::unique_ptr<ClipStream> stream;
    float fadeSeconds = kStopFadeSeconds;
  };

  static void Callback(void* self, uint8_t* stream, int bytes);
  void Send(Command command);
  // Audio thread: applies the queued commands and fills one block.
  void Mix(float* out, int frames);

  uint32_t device_ = 0;
  int channels_ = 0;

  std::mutex queueMutex_;
  std::vector<Command> queue_;

  // Audio thread only, while the device is open.
  std::vector<Command> applying_;
  VoiceMixer voices_;

  // Main thread only: the status of the latest play of each voice.
  std::unordered_map<VoiceId, std::shared_ptr<VoiceStatus>> statuses_;
};

}  // namespace engine
