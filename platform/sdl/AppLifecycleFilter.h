#pragma once

#include <functional>

union SDL_Event;

namespace engine {

// The app moments of mobile systems, caught in SDL's event filter: the filter sees each event
// as it is posted, while the queue may not be read again before the system ends the app
// (it gives seconds to save). Entering the background pauses once per visit; terminating
// quits; low memory lets the caches go. One installed at a time; installed from construction
// to destruction. The callbacks run on the thread that posts the event (the main thread on
// the desktop, where these events never come, and on iOS).
class AppLifecycleFilter {
 public:
  struct Callbacks {
    std::function<void()> pause;
    std::function<void()> terminate;
    std::function<void()> lowMemory;
  };

  explicit AppLifecycleFilter(Callbacks callbacks);
  ~AppLifecycleFilter();
  AppLifecycleFilter(const AppLifecycleFilter&) = delete;
  AppLifecycleFilter& operator=(const AppLifecycleFilter&) = delete;

  // What the filter does with one event; true when it consumed it (the queue drops it).
  bool Handle(const SDL_Event& event);

 private:
  static int Filter(void* self, SDL_Event* event);

  Callbacks callbacks_;
  bool inBackground_ = false;
};

}  // namespace engine
