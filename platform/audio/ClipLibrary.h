#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipCache.h"

namespace engine {

// Every sound of the game, shared for the whole run. Names: the effects "click", "coin",
// "error", "splash", "pop", "chime", "bark", "meow", "clear1", "clear2", "clear3", "jump"; the
// stings "toggle", "end_match3", "end_memory", "end_runner", "best"; and the looping, streamed
// tracks "music_room" and "music_games". Main thread only.
//
// When the sounds are made. Nothing waits for a synthesis before the first frame: making the
// library writes the effects' recipes and the music's scores only (under 2 ms), and each
// effect's samples are made later, one effect per MakeOne (the window loop calls it once a pass
// after the first frame, on the desktop and the page alike, so the synthesis, some 20 ms in
// all, of which the chime takes 7 and most effects under 2, is spread over the first passes).
// A sound played before its turn is made at once as it is played and is heard on time; that
// one frame pays for its synthesis.
// With a cache folder (the desktop's user cache; the page has none that lasts) an effect is
// read from the file an earlier run kept, and one that had to be synthesised is kept for the
// next run. Rejected: making the clips on a thread (the page has none, and on the desktop the
// display opened later while they were made), and making them all before the first frame
// (the first frame waited for them).
class ClipLibrary {
 public:
  // The game's one library.
  static ClipLibrary& Get();
  // A library of one's own (tests); the game uses Get().
  ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // Keeps the effects in `folder` between runs (empty: nowhere, the default). Called before
  // any effect is made.
  void KeepIn(std::string folder);
  // Makes the next effect still to be made; false when there was none. Once every one is
  // made, the scratch memory goes back to the system and an older build's kept effects go.
  bool MakeOne();
  // The clip of that name; an unknown name logs one error line and gives nullptr.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  // Every clip's name, effects first, then the music.
  std::vector<std::string> Names() const;

 private:
  std::shared_ptr<ClipCache> cache_ = std::make_shared<ClipCache>("", "");
  std::vector<std::shared_ptr<const AudioClip>> clips_;
  size_t nextToMake_ = 0;
  bool allMade_ = false;
};

}  // namespace engine
