/*
 * Routes both track changes through SwitchTo, which acts on the shared player whichever object the
 * call was made on.
 */
#include "shell/MusicClass.h"

#include "platform/core/Log.h"
#include "shell/KeepFirst.h"

// The result can be ignored: KeepFirst has already disabled a duplicate, so its Start does not
// restart the music.
void MusicClass::Awake() { KeepFirst(instance, *this); }

void MusicClass::Start() { PlayMainMusic(); }

void MusicClass::PlayMainMusic() { SwitchTo(&MusicClass::mainMusic); }

void MusicClass::PlayGameSelectMusic() { SwitchTo(&MusicClass::gameSelectMusic); }

bool MusicClass::IsSet(const std::shared_ptr<const engine::AudioClip>& track) const {
  const engine::AudioSource* s = source.get();
  return s && track && s->clip == track;
}

void MusicClass::SwitchTo(std::shared_ptr<const engine::AudioClip> MusicClass::*track) {
  MusicClass* player = instance.get();
  if (!player) {
    engine::Log::Error("Unavailable MusicPlayer component");
    return;
  }
  engine::AudioSource* s = player->source.get();
  if (!s) return;
  s->Stop();
  s->loop = true;
  // The member pointer is applied to the shared player, so its own clip is used, not the caller's.
  s->clip = player->*track;
  s->Play();
}
