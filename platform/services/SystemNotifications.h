#pragma once

#include <memory>

#include "platform/services/NotificationService.h"

namespace engine {

// The notification service that reaches the player on this build's target: the desktop's
// (DesktopNotifications) or the page's (WebNotifications).
std::unique_ptr<NotificationService> MakeSystemNotifications();

}  // namespace engine
