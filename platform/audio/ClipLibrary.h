#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// Every sound of the game, synthesised once (on the first Get(), which the app makes at
// launch) and then shared for the whole run. Names: the effects "click", "coin", "error",
// "splash", "pop", "chime", "bark", "meow", "clear1", "clear2", "clear3", "jump"; the stings
// "toggle", "end_match3", "end_memory", "end_runner", "best"; and the looping, streamed
// tracks "music_room" and "music_games". Main thread only.
class ClipLibrary {
 public:
  static ClipLibrary& Get();

  // The clip of that name; an unknown name logs one error line and gives nullptr.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  // Every clip's name, effects first, then the music.
  std::vector<std::string> Names() const;

 private:
  ClipLibrary();
  std::vector<std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
