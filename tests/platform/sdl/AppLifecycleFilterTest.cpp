/*
 * Feeds app lifecycle events to the filter and counts the pause, quit and low-memory callbacks
 * that follow. The first test calls Handle directly; the second posts through SDL, which runs an
 * installed filter inside SDL_PushEvent, so the counts can be read straight after.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/AppLifecycleFilter.h"

namespace engine {
namespace {

SDL_Event EventOf(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

struct Counts {
  int pauses = 0;
  int quits = 0;
  int lowMemory = 0;
};

// The callbacks hold a reference to the counts, so these must outlive the filter.
AppLifecycleFilter::Callbacks CountInto(Counts& c) {
  return {[&c] { ++c.pauses; }, [&c] { ++c.quits; }, [&c] { ++c.lowMemory; }};
}

TEST(AppLifecycleFilterTest, BackgroundPausesOncePerVisitAndTerminatingQuits) {
  Counts counts;
  AppLifecycleFilter filter(CountInto(counts));
  EXPECT_TRUE(filter.Handle(EventOf(SDL_APP_WILLENTERBACKGROUND)));
  // The second background event of a visit is still reported as handled but adds no pause. After
  // the return to the foreground, this event alone is enough to pause again.
  EXPECT_TRUE(filter.Handle(EventOf(SDL_APP_DIDENTERBACKGROUND)));
  EXPECT_EQ(counts.pauses, 1);
  filter.Handle(EventOf(SDL_APP_WILLENTERFOREGROUND));
  filter.Handle(EventOf(SDL_APP_DIDENTERFOREGROUND));
  filter.Handle(EventOf(SDL_APP_DIDENTERBACKGROUND));
  EXPECT_EQ(counts.pauses, 2);
  filter.Handle(EventOf(SDL_APP_LOWMEMORY));
  filter.Handle(EventOf(SDL_APP_TERMINATING));
  EXPECT_EQ(counts.lowMemory, 1);
  EXPECT_EQ(counts.quits, 1);
  EXPECT_FALSE(filter.Handle(EventOf(SDL_MOUSEMOTION)));
}

// The filter must see the event as it is posted, before anyone reads the queue.
TEST(AppLifecycleFilterTest, InstalledFilterActsWhenTheEventIsPosted) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  Counts counts;
  {
    AppLifecycleFilter filter(CountInto(counts));
    SDL_Event e = EventOf(SDL_APP_WILLENTERBACKGROUND);
    SDL_PushEvent(&e);
    EXPECT_EQ(counts.pauses, 1);
    SDL_Event waiting;
    EXPECT_EQ(SDL_PeepEvents(&waiting, 1, SDL_PEEKEVENT, SDL_APP_WILLENTERBACKGROUND,
                             SDL_APP_WILLENTERBACKGROUND),
              0)
        << "handled app events are taken out of the queue";
  }
  SDL_Event e = EventOf(SDL_APP_TERMINATING);
  SDL_PushEvent(&e);
  EXPECT_EQ(counts.quits, 0) << "a destroyed filter is no longer installed";
  // With no filter installed the terminating event stays queued, so it is removed before another
  // test can see it.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
