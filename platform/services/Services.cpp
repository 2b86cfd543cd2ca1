/*
 * Gives the game whichever services are installed and turns the call logs into JSON. One static
 * record owns the two recording services and holds plain pointers to the services in use, which
 * may belong to someone else. The logs live outside that record, so Reset clears them separately.
 */
#include "platform/services/Services.h"

#include <memory>
#include <variant>

#include "platform/services/RecordingAds.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/ServiceCallLog.h"

namespace engine {
namespace {

struct Installed {
  std::unique_ptr<RecordingNotifications> recordingNotifications =
      std::make_unique<RecordingNotifications>();
  std::unique_ptr<RecordingAds> recordingAds = std::make_unique<RecordingAds>();
  // Must stay below the owning pointers: members are initialised in order of declaration.
  NotificationService* notifications = recordingNotifications.get();
  AdService* ads = recordingAds.get();
};

Installed& Current() {
  static Installed installed;
  return installed;
}

Json CallsToJson(const ServiceCallLog& log) {
  Json calls = Json::Array();
  for (const ServiceCall& c : log.calls()) {
    Json call = Json::Object();
    call.Set("call", c.call).Set("at", c.at).Set("gameTime", c.gameTime);
    for (const auto& [key, value] : c.fields) {
      std::visit([&, &key = key](const auto& v) { call.Set(key, Json(v)); }, value);
    }
    calls.Push(std::move(call));
  }
  return calls;
}

}  // namespace

NotificationService& Services::notifications() { return *Current().notifications; }

AdService& Services::ads() { return *Current().ads; }

// Ownership stays with the caller, so the service has to outlive its use here; passing null brings
// the recorder back.
void Services::InstallNotifications(NotificationService* service) {
  Installed& s = Current();
  s.notifications = service ? service : s.recordingNotifications.get();
}

void Services::InstallAds(AdService* service) {
  Installed& s = Current();
  s.ads = service ? service : s.recordingAds.get();
}

Json Services::Dump() {
  Json dump = Json::Object();
  dump.Set("notifications", CallsToJson(ServiceCallLog::Notifications()));
  dump.Set("ads", CallsToJson(ServiceCallLog::Ads()));
  return dump;
}

void Services::Reset() {
  // Moving the owners does not move the recorders themselves, so the plain pointers copied along
  // still match. The old recorders are destroyed, and references to them must not be kept.
  Current() = Installed{};
  ServiceCallLog::Notifications().Clear();
  ServiceCallLog::Ads().Clear();
}

}  // namespace engine
