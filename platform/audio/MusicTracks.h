#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

// The background tracks. Each is a score of one to three minutes, in sections whose layers
// come and go (pad, bass, melody, counter-melody, arpeggio, drums, fills), streamed as it
// plays; a pass ends where the next begins, and the notes ringing past the end carry on at the
// start, so the loop has no seam.

// "music_room": the calm room, about two and a half minutes, no drums.
std::shared_ptr<const AudioClip> MakeRoomMusic();
// "music_games": the mini-game selection and the mini-games. It plays a variant of its own in
// each of them: entering one crossfades to its variant from that variant's start.
std::shared_ptr<const AudioClip> MakeGamesMusic();

enum class GamesMusic { Selection, Match3, Memory, Runner };
// The variant of "music_games" the scene being entered wants; a playing games track follows
// within one audio block. Main thread.
void SelectGamesMusic(GamesMusic variant);

}  // namespace engine
