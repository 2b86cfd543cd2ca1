/*
 * Builds time-stamped call records and keeps one log per kind of service, each created on first
 * use.
 */
#include "platform/services/ServiceCallLog.h"

#include "platform/core/Time.h"
#include "platform/services/Clock.h"

namespace engine {

ServiceCall ServiceCall::Now(std::string call) {
  ServiceCall c;
  c.call = std::move(call);
  c.at = Clock::Now().Format();
  c.gameTime = Time::now();
  return c;
}

ServiceCall& ServiceCall::With(std::string key, ServiceValue value) {
  fields.emplace_back(std::move(key), std::move(value));
  return *this;
}

// With duplicate keys the first one added wins. The pointer leads into fields, so a later With may
// invalidate it.
const ServiceValue* ServiceCall::Find(std::string_view key) const {
  for (const auto& [k, v] : fields) {
    if (k == key) return &v;
  }
  return nullptr;
}

ServiceCallLog& ServiceCallLog::Notifications() {
  static ServiceCallLog log;
  return log;
}

ServiceCallLog& ServiceCallLog::Ads() {
  static ServiceCallLog log;
  return log;
}

}  // namespace engine
