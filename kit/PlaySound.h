#pragma once

#include <string_view>

// Plays sound effect `soundToPlay` of the scene's sound-effect list. A scene without a
// sound-effect player stays silent rather than failing the handler that wanted the sound.
void PlaySound(int soundToPlay);

// Plays the scene's cue of that name (see AudioManager::cues); silent where there is none.
void PlayCue(std::string_view cue);

// The pet's refusal (food while full, the toilet while it need not go), in the adopted
// animal's own voice: the room's dog or cat refusal.
void PlayRefusalSound();
