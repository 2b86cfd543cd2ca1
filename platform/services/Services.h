#pragma once

#include "platform/services/AdService.h"
#include "platform/services/NotificationService.h"
#include "platform/store/Json.h"

namespace engine {

// Where the game finds its notification and ad services. Until something else is installed
// both are the recording ones (RecordingNotifications, RecordingAds); the desktop app installs
// DesktopNotifications and HouseAds. Main thread only.
class Services {
 public:
  static NotificationService& notifications();
  static AdService& ads();

  // Not owned: the service must outlive its installation. nullptr puts the recording one back.
  static void InstallNotifications(NotificationService* service);
  static void InstallAds(AdService* service);

  // `dump services`: {"notifications": [CALL, ...], "ads": [CALL, ...]}, every call since the
  // last Reset in order, each {"call", "at", "gameTime"} plus its arguments and "result".
  static Json Dump();
  // Empties both call logs and puts fresh recording services back in place (for tests).
  static void Reset();
};

}  // namespace engine
