/*
 * Passes each public call on to the subclass's hook; Initialise and Show add their log entry after
 * the hook returns, so Show can record its result.
 */
#include "platform/services/AdService.h"

#include "platform/services/ServiceCallLog.h"

namespace engine {

void AdService::Initialise(const std::string& gameId, bool testMode) {
  DoInitialise(gameId, testMode);
  ServiceCallLog::Ads().Add(
      ServiceCall::Now("initialise").With("gameId", gameId).With("testMode", testMode));
}

bool AdService::IsReady() { return DoIsReady(); }

void AdService::Show() {
  const bool shown = DoShow();
  ServiceCallLog::Ads().Add(ServiceCall::Now("show").With("result", shown));
}

}  // namespace engine
