#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One value of a recorded call: an id or a status code, a flag, or a text.
using ServiceValue = std::variant<int, bool, std::string>;

// One call the game made on a service, as `dump services` shows it.
struct ServiceCall {
  // "send", "status", "show", ...
  std::string call;
  // Clock::Now() when it was made, "YYYY-MM-DD HH:MM:SS".
  std::string at;
  // Time::now() when it was made, seconds of game time.
  double gameTime = 0.0;
  // Its arguments, then its answer as "result", in the order added.
  std::vector<std::pair<std::string, ServiceValue>> fields;

  // Stamped with the local clock and the game time now.
  static ServiceCall Now(std::string call);
  ServiceCall& With(std::string key, ServiceValue value);
  // The field of that key, or nullptr.
  const ServiceValue* Find(std::string_view key) const;
};

// Every call made on one kind of service, in order. Lives for the whole run (the services
// themselves may be replaced); main thread only.
class ServiceCallLog {
 public:
  static ServiceCallLog& Notifications();
  static ServiceCallLog& Ads();

  void Add(ServiceCall call) { calls_.push_back(std::move(call)); }
  const std::vector<ServiceCall>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::vector<ServiceCall> calls_;
};

}  // namespace engine
