/*
 * Keeps the arguments of the latest initialisation and counts shows, refusing them until it is
 * initialised.
 */
#include "platform/services/RecordingAds.h"

namespace engine {

void RecordingAds::DoInitialise(const std::string& gameId, bool testMode) {
  gameId_ = gameId;
  testMode_ = testMode;
  initialised_ = true;
}

bool RecordingAds::DoShow() {
  if (!initialised_) return false;
  ++shownCount_;
  return true;
}

}  // namespace engine
