#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads, in our own words; the desktop maps SDL's keys onto these.
enum class Key {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Return,
  Backspace,
  Escape,
  Space,
  Tab,
  Delete,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  // Either shift key.
  Shift,
};
inline constexpr int kKeyCount = static_cast<int>(Key::Shift) + 1;

// "A".."Z" (either case), "0".."9", and "Return" (or "Enter"), "Backspace", "Escape", "Space",
// "Tab", "Delete", "Left", "Right", "Up", "Down" (case ignored); nullopt for anything else.
std::optional<Key> KeyFromName(std::string_view name);
// The name KeyFromName reads back: "A", "0", "Return", "Left", ...
std::string_view KeyName(Key key);
// The key a typed character comes from ('a' and 'A' -> A, ' ' -> Space, '\n' -> Return), if any.
std::optional<Key> KeyForCharacter(char c);

}  // namespace engine
