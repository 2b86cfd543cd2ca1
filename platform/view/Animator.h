#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// How the picture of an animated object is displaced this frame. Identity by default.
struct Pose {
  // World units.
  Vec2 offset{};
  Vec2 scale{1.0f, 1.0f};
  // Degrees counter-clockwise.
  float rotation = 0.0f;
  // 0..1, multiplies the sprites' alpha.
  float alpha = 1.0f;

  // This pose on top of `inner` (offsets and rotations add, scales and alphas multiply).
  Pose Then(const Pose& inner) const;
};

enum class MotionKind {
  Bob,     // gentle up and down: offset.y = amplitude * sin; loops
  Hop,     // a jump per period, amplitude world units high
  Droop,   // sinks and squashes (sad): amplitude is the squash, 0.2 = a fifth shorter
  Fade,    // alpha to 0 over one period; amplitude unused
  Wiggle,  // small rotation, amplitude degrees either way; loops
};

// One procedural motion, chosen by the scene.
//  - empty `parameter`: the idle motion, playing while no bool motion is on;
//  - a name given to SetBool: plays while the bool is true (Droop and Fade ease in over one
//    period and hold, the others loop);
//  - a name given to SetTrigger: plays one period once per trigger, consuming it (Droop and
//    Fade go there and back).
// A parameter's kind is that of its last setter; a motion whose parameter was never set waits.
struct Motion {
  std::string parameter;
  MotionKind kind = MotionKind::Bob;
  // World units (Bob, Hop), a fraction (Droop) or degrees (Wiggle).
  float amplitude = 0.1f;
  // Seconds of animator time for one cycle; a period <= 0 is taken as 1.
  float period = 1.0f;
};

// Drives the motions from bool and trigger parameters. It never moves the transform: every
// LateUpdate it computes a Pose from its own clock (advanced by Time::delta() * speed), which
// the drawer applies to the sprite renderers of its object and of its children.
class Animator : public Behaviour<Animator> {
 public:
  // Playback speed; 1 = normal, 0 freezes every motion where it is (negative counts as 0).
  float speed = 1.0f;

  // Parameters are created on first use; an unknown bool reads false.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Stays set until a trigger motion of that name consumes it, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;

  // The scene calls this while building.
  void AddMotion(Motion motion);
  const std::vector<Motion>& motions() const { return motions_; }

  // The pose computed by the last LateUpdate.
  const Pose& pose() const { return pose_; }
  // Seconds of animator time so far.
  double clock() const { return clock_; }

  // The poses of every shown, enabled animator on `object` and its parents, combined.
  static Pose PoseOf(const SceneObject& object);

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  ~Animator() override;

 private:
  struct Parameter {
    std::string name;
    bool value = false;
    bool isTrigger = false;
  };
  struct Playing {
    bool on = false;
    double startedAt = 0.0;
  };

  Parameter* Find(std::string_view name, bool isTrigger);
  const Parameter* Find(std::string_view name, bool isTrigger) const;
  Parameter& FindOrAdd(std::string_view name, bool isTrigger);

  std::vector<Parameter> parameters_;
  std::vector<Motion> motions_;
  std::vector<Playing> playing_;
  double clock_ = 0.0;
  Pose pose_;
};

}  // namespace engine
