/*
 * Runs each operation in two steps: the implementation's Do* part first, then an entry in the
 * shared notification log. Because the entry is made second, it can carry the answer, and its time
 * stamp is taken after the work. Calls that an implementation ignores, such as a cancel of an
 * unknown id, are logged all the same.
 */
#include "platform/services/NotificationService.h"

#include "platform/services/ServiceCallLog.h"

namespace engine {
namespace {

// Gives back the same call it was handed, so callers can add more fields. It needs a named call,
// since a temporary does not bind to the reference. The icons are not logged, and the fire time
// loses its milliseconds in Format.
ServiceCall& WithNotification(ServiceCall& call, const Notification& n,
                              const std::string& channelId) {
  return call.With("channel", channelId)
      .With("title", n.title)
      .With("text", n.text)
      .With("fire", n.fireTime.Format());
}

}  // namespace

void NotificationService::CancelAll() {
  DoCancelAll();
  ServiceCallLog::Notifications().Add(ServiceCall::Now("cancelAll"));
}

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
  DoRegisterChannel(channel);
  ServiceCallLog::Notifications().Add(ServiceCall::Now("registerChannel")
                                          .With("channel", channel.id)
                                          .With("name", channel.name)
                                          .With("importance", channel.importance)
                                          .With("description", channel.description));
}

int NotificationService::Send(const Notification& n, const std::string& channelId) {
  const int id = DoSend(n, channelId);
  ServiceCall call = ServiceCall::Now("send");
  ServiceCallLog::Notifications().Add(WithNotification(call, n, channelId).With("result", id));
  return id;
}

NotificationStatus NotificationService::Status(int id) {
  const NotificationStatus status = DoStatus(id);
  ServiceCallLog::Notifications().Add(
      ServiceCall::Now("status").With("id", id).With("result", static_cast<int>(status)));
  return status;
}

void NotificationService::Update(int id, const Notification& n, const std::string& channelId) {
  DoUpdate(id, n, channelId);
  ServiceCall call = ServiceCall::Now("update").With("id", id);
  ServiceCallLog::Notifications().Add(WithNotification(call, n, channelId));
}

void NotificationService::Cancel(int id) {
  DoCancel(id);
  ServiceCallLog::Notifications().Add(ServiceCall::Now("cancel").With("id", id));
}

}  // namespace engine
