#pragma once

#include <string>

namespace engine {

// A full-screen interstitial ad service. Initialise and Show are written to the ad call log
// (ServiceCallLog::Ads); IsReady, asked every frame, is not. Main thread only.
class AdService {
 public:
  virtual ~AdService() = default;

  // Once, before anything else: the service's identifier of this game, and whether to show
  // test ads only.
  void Initialise(const std::string& gameId, bool testMode);
  // Whether an ad of the default placement can be shown now.
  bool IsReady();
  // Shows an ad of the default placement when one is ready; otherwise does nothing. Recorded
  // with "result": whether an ad was shown.
  void Show();

 protected:
  virtual void DoInitialise(const std::string& gameId, bool testMode) = 0;
  virtual bool DoIsReady() = 0;
  // True when an ad was put up.
  virtual bool DoShow() = 0;
};

}  // namespace engine
