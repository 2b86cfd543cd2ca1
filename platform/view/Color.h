#pragma once

#include <string_view>

namespace engine {

// A colour with straight (not premultiplied) alpha; every channel 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static const Color kWhite;
  static const Color kBlack;
  static const Color kClear;
  static const Color kGray;
  static const Color kRed;
  static const Color kGreen;
  static const Color kBlue;
  static const Color kYellow;

  // "#RRGGBB" or "#RRGGBBAA" (the '#' optional, either case). Anything else is logged with the
  // prefix "color:" and gives white.
  static Color FromHex(std::string_view hex);

  // Channel by channel, as a tint darkens a sprite.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::kGray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::kBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::kYellow{1.0f, 0.92f, 0.016f, 1.0f};

}  // namespace engine
