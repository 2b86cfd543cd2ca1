/*
 * Installs a static SDL event filter that forwards to the object, which runs the matching callback
 * while the event is being posted. Lifecycle events are dropped there and the rest go on to the
 * queue. A background flag joins the enter and leave events, so entering pauses once until a
 * foreground event clears it.
 */
#include "platform/sdl/AppLifecycleFilter.h"

#include <SDL.h>

#include <cassert>

namespace engine {

AppLifecycleFilter::AppLifecycleFilter(Callbacks callbacks) : callbacks_(std::move(callbacks)) {
  SDL_EventFilter existing = nullptr;
  void* existingData = nullptr;
  [[maybe_unused]] const bool another = SDL_GetEventFilter(&existing, &existingData);
  assert(!another && "AppLifecycleFilter: another event filter is installed; keep one at a time");
  // SDL keeps this raw pointer, so the object must stay at one address until its destructor
  // removes the filter.
  SDL_SetEventFilter(&AppLifecycleFilter::Filter, this);
}

AppLifecycleFilter::~AppLifecycleFilter() { SDL_SetEventFilter(nullptr, nullptr); }

int AppLifecycleFilter::Filter(void* self, SDL_Event* event) {
  // SDL drops an event when its filter returns 0, so consumed maps to 0.
  return static_cast<AppLifecycleFilter*>(self)->Handle(*event) ? 0 : 1;
}

bool AppLifecycleFilter::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      // Some systems send only one of the pair; save on whichever comes first.
      if (!inBackground_ && callbacks_.pause) callbacks_.pause();
      inBackground_ = true;
      return true;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: inBackground_ = false; return true;
    case SDL_APP_TERMINATING:
      if (callbacks_.terminate) callbacks_.terminate();
      return true;
    case SDL_APP_LOWMEMORY:
      if (callbacks_.lowMemory) callbacks_.lowMemory();
      return true;
    default: return false;
  }
}

}  // namespace engine
