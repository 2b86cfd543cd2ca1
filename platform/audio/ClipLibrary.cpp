#include "platform/audio/ClipLibrary.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/audio/MusicTracks.h"
#include "platform/audio/SoundEffects.h"
#include "platform/audio/Stings.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// The synthesis leaves megabytes of freed scratch buffers in the arenas of the threads that
// made the tracks; glibc keeps them resident until asked to give them back.
void GiveBackScratchMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

ClipLibrary& ClipLibrary::Get() {
  static ClipLibrary library;
  return library;
}

ClipLibrary::ClipLibrary() {
  // The tracks are only written as scores here (their samples are made as they play), so the
  // effects are most of the work.
  clips_ = MakeSoundEffects();
  for (auto& sting : MakeStings()) clips_.push_back(std::move(sting));
  clips_.push_back(MakeRoomMusic());
  clips_.push_back(MakeGamesMusic());
  GiveBackScratchMemory();
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
  for (const auto& clip : clips_) {
    if (clip->name() == name) return clip;
  }
  Log::Error("audio: no clip named \"" + std::string(name) + "\"; playing nothing");
  return nullptr;
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& clip : clips_) names.push_back(clip->name());
  return names;
}

}  // namespace engine
