#pragma once

// The runner's two sound effects through the scene's sound-effect player; a scene without one
// stays silent.
namespace runner {

inline constexpr int kCoinSound = 1;
inline constexpr int kJumpSound = 2;

void PlayCoinSound();
// Sets the jump entry's pitch first, so jumps do not all sound alike; the pitch stays on the
// entry until the next jump.
void PlayJumpSound(float pitch);

}  // namespace runner
