#pragma once

#include <string>

#include "platform/services/AdService.h"

namespace engine {

// Ads that are only counted, never shown: the default service, for tests and headless runs.
// Ready from Initialise on, and again at once after each ad.
class RecordingAds : public AdService {
 public:
  bool initialised() const { return initialised_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  int shownCount() const { return shownCount_; }

 protected:
  void DoInitialise(const std::string& gameId, bool testMode) override;
  bool DoIsReady() override { return initialised_; }
  bool DoShow() override;

 private:
  std::string gameId_;
  bool testMode_ = false;
  bool initialised_ = false;
  int shownCount_ = 0;
};

}  // namespace engine
