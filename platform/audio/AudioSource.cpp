/*
 * Drives one mixer voice from the component's settings. Play sends them all and remembers them in
 * sent_; LateUpdate compares against that and forwards a change only while the voice is playing.
 * Disabling and destroying the source both stop the voice with the leaving fade.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

AudioSource::~AudioSource() { Mixer::Current().Stop(voice_.id, kLeaveFadeSeconds); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  VoiceSettings now = Settings();
  if (now == sent_) return;
  // Remembered even when silent, since the next Play sends fresh settings anyway.
  sent_ = now;
  Mixer& mixer = Mixer::Current();
  if (mixer.IsPlaying(voice_.id)) mixer.Adjust(voice_.id, now);
}

void AudioSource::OnDisable() { Mixer::Current().Stop(voice_.id, kLeaveFadeSeconds); }

void AudioSource::Play() {
  if (!clip) {
    Log::Error("audio: \"" + gameObject().name + "\" has no clip to play; staying silent");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Error("audio: cannot play \"" + clip->name() + "\" on hidden or disabled \"" +
               gameObject().name + "\"; show and enable it first");
    return;
  }
  // Recorded here so that LateUpdate does not send the same settings again.
  sent_ = Settings();
  Mixer::Current().Play(voice_.id, clip, sent_);
}

void AudioSource::Stop() { Mixer::Current().Stop(voice_.id); }

bool AudioSource::isPlaying() const { return Mixer::Current().IsPlaying(voice_.id); }

double AudioSource::time() const { return Mixer::Current().PlaybackSeconds(voice_.id); }

}  // namespace engine
