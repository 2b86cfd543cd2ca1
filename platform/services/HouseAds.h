#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AdService.h"

namespace engine {

// The desktop's ad service. There is no ad network, so an "ad" is a full-screen overlay of our
// own that advertises the game itself: a dark backdrop that swallows taps, a big pet emoji, a
// line of text, and after kCloseDelaySeconds of game time a close button "✕" that takes the
// overlay away.
//
// The overlay is an ordinary root object named "HouseAd" in the active scene, drawn above
// every other canvas; it goes with its scene like any other object. Ready from Initialise on,
// except while an overlay is up.
class HouseAds : public AdService {
 public:
  // Seconds of game time before the close button shows.
  static constexpr double kCloseDelaySeconds = 3.0;
  // Above any canvas the game's scenes use.
  static constexpr int kSortingOrder = 32000;

  // The overlay now up, or empty.
  Handle<SceneObject> overlay() const { return overlay_; }

 protected:
  void DoInitialise(const std::string& gameId, bool testMode) override;
  bool DoIsReady() override { return initialised_ && !overlay_; }
  bool DoShow() override;

 private:
  Handle<SceneObject> overlay_;
  bool initialised_ = false;
};

}  // namespace engine
