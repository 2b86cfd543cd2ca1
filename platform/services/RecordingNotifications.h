#pragma once

#include <map>
#include <string>

#include "platform/services/NotificationService.h"

namespace engine {

// Notifications that are only remembered, never shown: the default service, and what tests
// and headless runs read. Ids count from 1. The status follows the local clock: Scheduled
// before the fire time, Delivered from it on, Unknown once cancelled or never sent.
class RecordingNotifications : public NotificationService {
 public:
  struct Scheduled {
    Notification notification;
    std::string channelId;
  };

  // Everything sent and not withdrawn, shown ones included, by id.
  const std::map<int, Scheduled>& scheduled() const { return scheduled_; }
  const std::map<std::string, NotificationChannel>& channels() const { return channels_; }

 protected:
  void DoCancelAll() override;
  void DoRegisterChannel(const NotificationChannel& channel) override;
  int DoSend(const Notification& n, const std::string& channelId) override;
  NotificationStatus DoStatus(int id) override;
  void DoUpdate(int id, const Notification& n, const std::string& channelId) override;
  void DoCancel(int id) override;

 private:
  std::map<int, Scheduled> scheduled_;
  std::map<std::string, NotificationChannel> channels_;
  int nextId_ = 1;
};

}  // namespace engine
