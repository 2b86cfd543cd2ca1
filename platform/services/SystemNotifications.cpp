/*
 * Chooses the notification service at compile time: a build includes one implementation's header
 * and hands the caller sole ownership of a new instance.
 */
#include "platform/services/SystemNotifications.h"

#if defined(__EMSCRIPTEN__)
#include "platform/services/WebNotifications.h"
#else
#include "platform/services/DesktopNotifications.h"
#endif

namespace engine {

std::unique_ptr<NotificationService> MakeSystemNotifications() {
#if defined(__EMSCRIPTEN__)
  return std::make_unique<WebNotifications>();
#else
  return std::make_unique<DesktopNotifications>();
#endif
}

}  // namespace engine
