#pragma once

#include <cstdint>
#include <string_view>

#include "platform/view/Picture.h"

namespace engine::testing {

// Pictures without a backend, for tests that read a scene's draw list: every label 200 x 40
// output pixels, every emoji square.
class FakePictures : public PictureSource {
 public:
  float pixelScale() const override { return 0.5f; }
  const Picture* Label(std::string_view, float, bool, TextAlignment, float) override {
    return &label_;
  }
  float EmojiAspect(std::string_view) override { return 1.0f; }
  const Picture* Emoji(std::string_view) override { return &emoji_; }
  const Picture* SizedEmoji(std::string_view, int, int, bool) override { return nullptr; }
  const Picture* Glow() override { return &glow_; }
  uint64_t picturesFreed() const override { return 0; }
  void KeepSizedEmoji(const Picture&) override {}

 private:
  Picture label_{200, 40, 1};
  Picture emoji_{100, 100, 2};
  Picture glow_{64, 64, 3};
};

}  // namespace engine::testing
