/*
 * Suspends a routine by noting in its promise what must come first: a nested routine's end, or a
 * time and a later frame.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

bool NestedAwaiter::await_suspend(Routine::Handle parent) {
  Component* owner = parent.promise().owner;
  RoutineHandle state = World::Current().StartRoutineOn(*owner, std::move(child));
  // The child may have ended before its first wait; returning false resumes the parent at once.
  if (state->done) return false;
  parent.promise().waitingFor = std::move(state);
  return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& promise = h.promise();
  promise.wakeTime = Time::now() + seconds;
  promise.wakeAfterFrame = Time::frame();
}

}  // namespace engine
