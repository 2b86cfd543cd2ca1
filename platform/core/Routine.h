#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class Component;

// What a caller can keep of a started routine: whether it has ended, and a way to stop it
// (Component::StopRoutine). Outlives the routine itself.
struct RoutineState {
  bool done = false;
  bool stopRequested = false;
};
using RoutineHandle = std::shared_ptr<RoutineState>;

// A timed routine: a C++20 coroutine that waits in seconds of game time between its steps.
//
//   Routine HappyAnimCo() {           // written as its numbered steps
//     co_await Wait(2.0f);            // resumes in step 5 of a later frame
//     co_await OtherRoutineCo();      // runs another routine to its end first
//   }
//   StartRoutine(HappyAnimCo());      // runs at once up to the first co_await
//
// Take arguments by value: the routine outlives the caller's frame.
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Kept suspended at its end so that the world, which owns the frame, destroys it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Resume no earlier than wakeTime (game seconds) and not in the frame that set it.
    double wakeTime = 0.0;
    uint64_t wakeAfterFrame = 0;
    // Set while this routine waits for a nested one to end.
    RoutineHandle waitingFor;
    RoutineHandle state = std::make_shared<RoutineState>();
    Component* owner = nullptr;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine frame to the world.
  Handle Release() { return std::exchange(handle_, nullptr); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

// `co_await Child()` starts the child on the same component and resumes when it has ended (at
// once when the child ends without waiting).
struct NestedAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle parent);
  void await_resume() const noexcept {}
};
inline NestedAwaiter operator co_await(Routine&& child) { return NestedAwaiter{std::move(child)}; }

struct WaitAwaiter {
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time; resumes in step 5 of the first later frame in which that much
// game time has passed since the wait began.
inline WaitAwaiter Wait(double seconds) { return WaitAwaiter{seconds}; }
// Resumes in step 5 of the next frame.
inline WaitAwaiter NextFrame() { return WaitAwaiter{0.0}; }

}  // namespace engine
