#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/view/Color.h"
#include "platform/view/Sprite.h"

namespace engine {

// A picture filling its object's RectTransform: the sprite when there is one, else a rectangle
// of `color`. Filled horizontally from the left to fillAmount.
class Image : public Behaviour<Image> {
 public:
  // None: a filled rectangle.
  std::optional<Sprite> sprite;
  // Multiplied with the sprite's tint, or the rectangle's colour.
  Color color = Color::kWhite;
  // True: taps on it stop here and do not reach what is drawn under it.
  bool raycastTarget = true;

  // 0..1; 1 draws the whole picture.
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1 (a NaN counts as 0).
  void SetFillAmount(float amount);

  void OnEnable() override;
  void OnDisable() override;
  ~Image() override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
