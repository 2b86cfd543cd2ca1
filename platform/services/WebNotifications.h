#pragma once

#include "platform/services/RecordingNotifications.h"

namespace engine {

// The page's notification service: records like RecordingNotifications (ids, status and the
// call log come from that record) and, while the page stays open (hidden in the background
// included), shows each reminder at its fire time through the page's service worker, when the
// player has allowed notifications (the page asks at the next tap after a reminder is set). A
// closed page shows none: there is no push server to wake it.
class WebNotifications : public RecordingNotifications {
 protected:
  void DoCancelAll() override;
  int DoSend(const Notification& n, const std::string& channelId) override;
  void DoUpdate(int id, const Notification& n, const std::string& channelId) override;
  void DoCancel(int id) override;
};

}  // namespace engine
