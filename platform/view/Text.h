#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/view/Color.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// A label, drawn inside its object's RectTransform: wrapped at word boundaries to the rect's
// width, lines aligned as asked, the block centred vertically. Never a tap target.
class Text : public Behaviour<Text> {
 public:
  // UTF-8; '\n' breaks a line.
  std::string text;
  // Line height, canvas pixels.
  float fontSize = 48.0f;
  Color color = Color::kBlack;
  TextAlignment alignment = TextAlignment::Center;
  bool bold = false;
};

}  // namespace engine
