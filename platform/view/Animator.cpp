#include "platform/view/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/view/LiveList.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;

float SmoothStep(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3.0f - 2.0f * u);
}

// One motion `t` seconds after it began. `once` is a trigger's single play, which ends where it
// began; otherwise Droop and Fade settle and hold.
Pose Evaluate(const Motion& m, float t, bool once) {
  const float period = m.period > 0.0f ? m.period : 1.0f;
  const float u = t / period;
  const float a = m.amplitude;
  Pose p;
  switch (m.kind) {
    case MotionKind::Bob: p.offset.y = a * std::sin(kTwoPi * u); break;
    case MotionKind::Hop: p.offset.y = a * std::fabs(std::sin(kPi * u)); break;
    case MotionKind::Wiggle: p.rotation = a * std::sin(kTwoPi * u); break;
    case MotionKind::Droop: {
      const float w = once ? std::sin(kPi * std::min(u, 1.0f)) : SmoothStep(u);
      // Half the lost height is sunk, so a one-unit pet keeps its feet on the floor.
      p.offset.y = -a * 0.5f * w;
      p.scale = {1.0f + a * 0.5f * w, 1.0f - a * w};
      break;
    }
    case MotionKind::Fade:
      p.alpha = once ? 1.0f - std::sin(kPi * std::min(u, 1.0f)) : 1.0f - std::min(u, 1.0f);
      break;
  }
  return p;
}

// Every sprite asks for its pose each frame, while only a few objects carry an animator: the
// live ones tell at a glance which of a sprite's parents need their components searched.
LiveList<Animator>& LiveAnimators() {
  static LiveList<Animator> list;
  return list;
}

bool CarriesLiveAnimator(const SceneObject& object) {
  const auto& live = LiveAnimators().items();
  return std::any_of(live.begin(), live.end(),
                     [&](const Animator* a) { return &a->gameObject() == &object; });
}

}  // namespace

Pose Pose::Then(const Pose& inner) const {
  return {offset + inner.offset, scale.Scaled(inner.scale), rotation + inner.rotation,
          alpha * inner.alpha};
}

Animator::Parameter* Animator::Find(std::string_view name, bool isTrigger) {
  for (Parameter& p : parameters_) {
    if (p.name == name && p.isTrigger == isTrigger) return &p;
  }
  return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name, bool isTrigger) const {
  return const_cast<Animator*>(this)->Find(name, isTrigger);
}

Animator::Parameter& Animator::FindOrAdd(std::string_view name, bool isTrigger) {
  for (Parameter& p : parameters_) {
    if (p.name != name) continue;
    if (p.isTrigger != isTrigger) p = {p.name, false, isTrigger};
    return p;
  }
  parameters_.push_back({std::string(name), false, isTrigger});
  return parameters_.back();
}

void Animator::SetBool(std::string_view name, bool value) { FindOrAdd(name, false).value = value; }

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(name, false);
  return p && p->value;
}

void Animator::SetTrigger(std::string_view name) { FindOrAdd(name, true).value = true; }

void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = Find(name, true)) p->value = false;
}

bool Animator::GetTrigger(std::string_view name) const {
  const Parameter* p = Find(name, true);
  return p && p->value;
}

void Animator::AddMotion(Motion motion) {
  motions_.push_back(std::move(motion));
  playing_.push_back({});
}

Pose Animator::PoseOf(const SceneObject& object) {
  Pose pose;
  if (LiveAnimators().items().empty()) return pose;
  for (const SceneObject* o = &object; o; o = o->transform().parent()) {
    if (!CarriesLiveAnimator(*o)) continue;
    for (const auto& c : o->components()) {
      if (const auto* a = dynamic_cast<const Animator*>(c.get()); a && a->isActiveAndEnabled()) {
        pose = a->pose_.Then(pose);
      }
    }
  }
  return pose;
}

void Animator::OnEnable() { LiveAnimators().Add(this); }
void Animator::OnDisable() { LiveAnimators().Remove(this); }
Animator::~Animator() { LiveAnimators().Remove(this); }

void Animator::LateUpdate() {
  const double step = static_cast<double>(Time::delta()) * std::max(0.0f, speed);
  // Frozen: the pose stays where it is and triggers wait for the animator to move again.
  if (step <= 0.0) return;

  bool anyBoolOn = false;
  for (const Motion& m : motions_) {
    if (m.parameter.empty()) continue;
    const Parameter* p = Find(m.parameter, false);
    anyBoolOn = anyBoolOn || (p && p->value);
  }

  // Motions begin at the clock's value before this frame's step, so they have moved by it.
  for (size_t i = 0; i < motions_.size(); ++i) {
    const Motion& m = motions_[i];
    Playing& play = playing_[i];
    if (Parameter* trigger = m.parameter.empty() ? nullptr : Find(m.parameter, true)) {
      if (trigger->value) play = {true, clock_};
      continue;
    }
    const Parameter* flag = m.parameter.empty() ? nullptr : Find(m.parameter, false);
    const bool want = m.parameter.empty() ? !anyBoolOn : (flag && flag->value);
    if (want && !play.on) play = {true, clock_};
    if (!want) play.on = false;
  }
  // Consumed after the loop, so every motion of one trigger plays.
  for (const Motion& m : motions_) {
    if (Parameter* trigger = m.parameter.empty() ? nullptr : Find(m.parameter, true)) {
      trigger->value = false;
    }
  }

  clock_ += step;
  Pose pose;
  for (size_t i = 0; i < motions_.size(); ++i) {
    Playing& play = playing_[i];
    if (!play.on) continue;
    const Motion& m = motions_[i];
    const bool once = !m.parameter.empty() && Find(m.parameter, true) != nullptr;
    const float t = static_cast<float>(clock_ - play.startedAt);
    const float period = m.period > 0.0f ? m.period : 1.0f;
    if (once && t >= period) {
      play.on = false;
      continue;
    }
    pose = pose.Then(Evaluate(m, t, once));
  }
  pose_ = pose;
}

}  // namespace engine
