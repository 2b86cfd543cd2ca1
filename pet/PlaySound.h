#pragma once

// Plays sound effect `soundToPlay` of the scene's sound-effect list. A scene without a
// sound-effect player stays silent rather than failing the handler that wanted the sound.
void PlaySound(int soundToPlay);
