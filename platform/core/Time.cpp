/*
 * Keeps one game clock for the whole program; BeginFrame moves duration, total and frame number
 * together, so readers agree until the next frame.
 */
#include "platform/core/Time.h"

namespace engine {
namespace {

struct TimeState {
  float delta = 0.0f;
  double now = 0.0;
  uint64_t frame = 0;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::delta() { return State().delta; }
double Time::now() { return State().now; }
uint64_t Time::frame() { return State().frame; }

void Time::BeginFrame(float deltaSeconds) {
  TimeState& s = State();
  s.delta = deltaSeconds;
  s.now += deltaSeconds;
  ++s.frame;
}

// The frame number returns to 0, so the next BeginFrame makes it 1.
void Time::Reset() { State() = TimeState{}; }

}  // namespace engine
