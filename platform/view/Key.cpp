/*
 * Translates between keys, their names and typed characters. Letters and digits are worked out by
 * arithmetic on the enum's values, so A to Z must stay first in Key with Digit0 to Digit9 right
 * behind them. The other keys sit in one table that serves both directions, which is how a name
 * from KeyName reads back to the same key.
 */
#include "platform/view/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct Named {
  std::string_view name;
  Key key;
};

constexpr std::array<Named, 11> kSpecial = {{
    {"Return", Key::Return},
    {"Backspace", Key::Backspace},
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"Tab", Key::Tab},
    {"Delete", Key::Delete},
    {"Left", Key::LeftArrow},
    {"Right", Key::RightArrow},
    {"Up", Key::UpArrow},
    {"Down", Key::DownArrow},
    {"Shift", Key::Shift},
}};

constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                         "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                         "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower is undefined for a negative char other than EOF.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    // A lone blank is refused, so the space key has to be written "Space".
    if (auto key = KeyForCharacter(name[0]); key && *key != Key::Space) return key;
    return std::nullopt;
  }
  // An alias for reading; KeyName answers "Return" for this key.
  if (SameIgnoringCase(name, "Enter")) return Key::Return;
  for (const Named& n : kSpecial) {
    if (SameIgnoringCase(name, n.name)) return n.key;
  }
  return std::nullopt;
}

std::string_view KeyName(Key key) {
  const int k = static_cast<int>(key);
  // Key::C is 2 and picks kLetters[2]; Digit7 is 33, less Digit0's 26 gives kDigits[7].
  if (k <= static_cast<int>(Key::Z)) return kLetters[k];
  if (k <= static_cast<int>(Key::Digit9)) return kDigits[k - static_cast<int>(Key::Digit0)];
  for (const Named& n : kSpecial) {
    if (n.key == key) return n.name;
  }
  // Reached by a value that is not one of the enum's keys.
  return "";
}

std::optional<Key> KeyForCharacter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<Key>(c - 'a');
  if (c >= 'A' && c <= 'Z') return static_cast<Key>(c - 'A');
  if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
  if (c == ' ') return Key::Space;
  if (c == '\n' || c == '\r') return Key::Return;
  if (c == '\t') return Key::Tab;
  return std::nullopt;
}

}  // namespace engine
