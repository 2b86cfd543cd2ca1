/*
 * Clamps the fill amount and keeps the image listed with UiRaycaster from enabling until disabling
 * or destruction.
 */
#include "platform/view/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/view/UiRaycaster.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // NaN is tested first because std::clamp would pass it through.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::OnEnable() { UiRaycaster::Add(this); }
void Image::OnDisable() { UiRaycaster::Remove(this); }
Image::~Image() { UiRaycaster::Remove(this); }

}  // namespace engine
