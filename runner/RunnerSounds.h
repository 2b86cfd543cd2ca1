#pragma once

// The runner's two sound effects through the scene's sound-effect player; a scene without one
// stays silent.
namespace runner {

void PlayCoinSound();
// Sets the jump entry's pitch first, so jumps do not all sound alike; the pitch stays on the
// entry until the next jump.
void PlayJumpSound(float pitch);

}  // namespace runner
