/*
 * Parses hex colour text into float channels, falling back to white with a logged error.
 */
#include "platform/view/Color.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::FromHex(std::string_view hex) {
  std::string_view digits = hex;
  if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  bool valid = digits.size() == 6 || digits.size() == 8;
  // Each pair of digits fills one channel and the first bad digit ends the loop. "#FF8000" gives
  // 1, 128/255 and 0, and alpha keeps its initial 1. The length check ensures that digits[i + 1]
  // exists.
  for (size_t i = 0; valid && i < digits.size(); i += 2) {
    const int hi = HexDigit(digits[i]);
    const int lo = HexDigit(digits[i + 1]);
    valid = hi >= 0 && lo >= 0;
    if (valid) channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  if (!valid) {
    Log::Error("color: \"" + std::string(hex) + "\" is not #RRGGBB or #RRGGBBAA; using white");
    return kWhite;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
