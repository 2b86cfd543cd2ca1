/*
 * Keeps sent notifications in a map by id and works out their status from the clock when asked, so
 * nothing has to run when a fire time passes. Delivered entries stay until withdrawn.
 */
#include "platform/services/RecordingNotifications.h"

#include "platform/services/Clock.h"

namespace engine {

// Channels and nextId_ are left alone, so an id given out before is not used again for a new
// notification.
void RecordingNotifications::DoCancelAll() { scheduled_.clear(); }

void RecordingNotifications::DoRegisterChannel(const NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

int RecordingNotifications::DoSend(const Notification& n, const std::string& channelId) {
  const int id = nextId_++;
  scheduled_[id] = Scheduled{n, channelId};
  return id;
}

NotificationStatus RecordingNotifications::DoStatus(int id) {
  auto it = scheduled_.find(id);
  if (it == scheduled_.end()) return NotificationStatus::Unknown;
  return Clock::Now() < it->second.notification.fireTime ? NotificationStatus::Scheduled
                                                         : NotificationStatus::Delivered;
}

void RecordingNotifications::DoUpdate(int id, const Notification& n, const std::string& channelId) {
  // A withdrawn id stays withdrawn: only a notification still known is replaced.
  auto it = scheduled_.find(id);
  if (it != scheduled_.end()) it->second = Scheduled{n, channelId};
}

void RecordingNotifications::DoCancel(int id) { scheduled_.erase(id); }

}  // namespace engine
