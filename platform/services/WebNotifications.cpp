/*
 * Mirrors recorded reminders into timers kept by the page. Each override lets the
 * RecordingNotifications base act first and then tells the page, using the record's id where a
 * single reminder is meant. Without Module.petgameReminders the JavaScript side does nothing and
 * the record still stands.
 */
#include "platform/services/WebNotifications.h"

#include <emscripten.h>

#include "platform/services/Clock.h"

namespace engine {
namespace {

// The page (page.js) keeps one timer per reminder.
EM_JS(void, ScheduleReminder, (int id, double delayMs, const char* title, const char* text), {
  if (Module.petgameReminders) {
    // The pointers are addresses in the module's memory, so the text is copied into JavaScript
    // strings during the call.
    Module.petgameReminders.schedule(id, delayMs, UTF8ToString(title), UTF8ToString(text));
  }
});

EM_JS(void, StopReminder, (int id), {
  if (Module.petgameReminders) Module.petgameReminders.stop(id);
});

EM_JS(void, StopAllReminders, (), {
  if (Module.petgameReminders) Module.petgameReminders.stopAll();
});

void Schedule(int id, const Notification& n) {
  const double delayMs = SecondsBetween(Clock::Now(), n.fireTime) * 1000.0;
  ScheduleReminder(id, delayMs, n.title.c_str(), n.text.c_str());
}

}  // namespace

void WebNotifications::DoCancelAll() {
  RecordingNotifications::DoCancelAll();
  StopAllReminders();
}

int WebNotifications::DoSend(const Notification& n, const std::string& channelId) {
  const int id = RecordingNotifications::DoSend(n, channelId);
  Schedule(id, n);
  return id;
}

void WebNotifications::DoUpdate(int id, const Notification& n, const std::string& channelId) {
  RecordingNotifications::DoUpdate(id, n, channelId);
  // The status is asked after the record has taken the change; a reminder that is not scheduled
  // gets no new timer.
  if (RecordingNotifications::DoStatus(id) == NotificationStatus::Scheduled) Schedule(id, n);
}

void WebNotifications::DoCancel(int id) {
  RecordingNotifications::DoCancel(id);
  StopReminder(id);
}

}  // namespace engine
