/*
 * Works out an element's canvas rectangle, using absolute sizes so a negative scale still gives a
 * proper one.
 */
#include "platform/view/RectTransform.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace engine {

Rect RectTransform::rect() const {
  const Vec2 scaled = size.Scaled(transform().lossyScale());
  return Rect::FromCenter(transform().position(), {std::fabs(scaled.x), std::fabs(scaled.y)});
}

}  // namespace engine
