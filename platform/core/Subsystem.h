#pragma once

namespace engine {

// A part of the engine that takes its turn in the frame (physics, input, the store). Added to
// the world without handing over ownership; the owner removes it before it goes.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // Step 2, once per fixed step (seconds of game time each).
  virtual void FixedStep(float /*stepSeconds*/) {}
  // Step 3: pointer moments on colliders, then UI events.
  virtual void DispatchInput() {}
  // After step 7 of every frame, and after an app quit: where the store commits.
  virtual void EndOfFrame() {}
  // After the EndOfFrame of a frame that loaded a scene, after an app pause's moments and after
  // an app quit's last EndOfFrame: whatever a subsystem holds back goes out now.
  virtual void Flush() {}
};

}  // namespace engine
