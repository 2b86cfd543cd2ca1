#pragma once

#include <string>

#include "platform/services/LocalDateTime.h"

namespace engine {

// Where a notification stands, as the phone services report it (the numbers are theirs).
enum class NotificationStatus {
  // The service cannot tell on this device.
  Unavailable = -1,
  // Undetermined: no notification of that id is known (never sent, cancelled, withdrawn).
  Unknown = 0,
  // Waiting for its fire time.
  Scheduled = 1,
  // Its fire time has passed: it has been shown.
  Delivered = 2,
};

// A group of notifications the user can silence as one. Registering an id again updates it.
struct NotificationChannel {
  std::string id;
  // Shown to the user.
  std::string name;
  // 0 none, 2 low, 3 default, 4 high.
  int importance = 3;
  std::string description;
};

// One local notification. Fires once, at `fireTime`, and goes away when tapped.
struct Notification {
  std::string title;
  std::string text;
  // On the device's local wall clock.
  LocalDateTime fireTime;
  // Icon names; empty for the service's default.
  std::string smallIcon;
  std::string largeIcon;
};

// The device's local notification service. Every operation is written to the
// notification call log (ServiceCallLog::Notifications) with its arguments and answer; the
// implementations supply the Do* parts. Main thread only.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Withdraws every notification of the app, scheduled or shown.
  void CancelAll();
  void RegisterChannel(const NotificationChannel& channel);
  // Schedules `n` on the channel; the answer is its id, new for every send of this run.
  int Send(const Notification& n, const std::string& channelId);
  NotificationStatus Status(int id);
  // Replaces the scheduled notification of that id; an id with nothing scheduled is ignored.
  void Update(int id, const Notification& n, const std::string& channelId);
  // Withdraws that notification; an unknown id is ignored.
  void Cancel(int id);

 protected:
  virtual void DoCancelAll() = 0;
  virtual void DoRegisterChannel(const NotificationChannel& channel) = 0;
  virtual int DoSend(const Notification& n, const std::string& channelId) = 0;
  virtual NotificationStatus DoStatus(int id) = 0;
  virtual void DoUpdate(int id, const Notification& n, const std::string& channelId) = 0;
  virtual void DoCancel(int id) = 0;
};

}  // namespace engine
