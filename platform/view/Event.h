#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A tap or change event with two lists of actions: the configured ones, set by the scene and
// kept for the life of the control, and the run-time ones, which game code adds and clears.
// Invoke calls the configured actions, then the run-time ones, each in the order added. An
// action added or removed during Invoke takes effect from the next Invoke. An exception from
// an action ends this Invoke (the engine logs it where it called the control).
template <class... Args>
class Event {
 public:
  using Action = std::function<void(Args...)>;

  void AddConfigured(Action action) { configured_.push_back(std::move(action)); }
  void AddListener(Action action) { runtime_.push_back(std::move(action)); }
  // Removes the run-time actions only; the configured ones stay.
  void RemoveAllListeners() { runtime_.clear(); }

  int configuredCount() const { return static_cast<int>(configured_.size()); }
  int listenerCount() const { return static_cast<int>(runtime_.size()); }

  void Invoke(Args... args) const {
    // Copies, so that an action changing the lists changes the next call, not this one.
    const std::vector<Action> configured = configured_;
    const std::vector<Action> runtime = runtime_;
    for (const Action& a : configured) {
      if (a) a(args...);
    }
    for (const Action& a : runtime) {
      if (a) a(args...);
    }
  }

 private:
  std::vector<Action> configured_;
  std::vector<Action> runtime_;
};

}  // namespace engine
