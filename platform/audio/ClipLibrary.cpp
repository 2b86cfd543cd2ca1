#include "platform/audio/ClipLibrary.h"

#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/audio/MusicTracks.h"
#include "platform/audio/SoundEffects.h"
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
  // The two tracks are most of the work and share nothing, so they are made side by side
  // while this thread makes the effects: the launch waits for the slowest one only.
  auto room = std::async(std::launch::async, MakeRoomMusic);
  auto games = std::async(std::launch::async, MakeGamesMusic);
  clips_ = MakeSoundEffects();
  clips_.push_back(room.get());
  clips_.push_back(games.get());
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
