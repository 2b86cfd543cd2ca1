#pragma once

#include <cstdint>

namespace engine {

// Game time, advanced by the world at the start of every frame. Main thread only.
class Time {
 public:
  // Duration of the current frame in seconds (desktop: measured, at most 1/3 s; headless: the
  // fixed step, 1/60 unless set).
  static float delta();
  // Seconds of game time since the game started.
  static double now();
  // Number of the current frame, counting from 1 for the first frame.
  static uint64_t frame();

  // Engine use: called by the world as a frame begins, and when a world is made.
  static void BeginFrame(float deltaSeconds);
  static void Reset();
};

}  // namespace engine
