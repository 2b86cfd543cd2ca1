#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

// The two background tracks, made at launch. Both loop without a seam: their length is a whole
// number of bars and the notes that ring past the end carry on at the start.

// "music_room": calm, 90 beats a minute, eight bars (about 21 s).
std::shared_ptr<const AudioClip> MakeRoomMusic();
// "music_games": livelier, 126 beats a minute, twelve bars (about 23 s).
std::shared_ptr<const AudioClip> MakeGamesMusic();

}  // namespace engine
