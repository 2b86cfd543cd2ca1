#pragma once

#include <string>

#include "platform/store/Json.h"

namespace engine {

// The game's own JSON text, byte for byte the same on every run: the inventory save file
// depends on these exact bytes.
//
// Pretty:
//   - one tab per nesting level; a non-empty object or array opens with "{" / "[", puts each
//     member or element on its own line one level deeper, separated by "," and a line feed,
//     and closes on its own line at its own level; an empty one is "{ }" / "[ ]";
//   - a member is its quoted name, ":", one space, its value; members in insertion order;
//   - strings escape `"` and `\`, use \b \t \n \f \r, and write every other character below
//     0x20 or above 0x7E as \u and four upper-case hex digits (a surrogate pair past U+FFFF),
//     so the text is plain ASCII; "/" is left alone; a byte that is not valid UTF-8 is
//     written as \uFFFD;
//   - integers in plain decimal; reals in the shortest form that reads back the same, with
//     ".0" added when that form looks like an integer so they read back as reals; a real
//     that is not finite (which JSON cannot hold) is written as null.
// Compact: the same values on one line, ", " between items, ": " after names, "{}" and "[]"
// when empty (debug dumps).
class JsonWriter {
 public:
  // No line feed after the root.
  static std::string Pretty(const Json& value);
  // A whole file: Pretty and one line feed.
  static std::string PrettyFile(const Json& value);
  static std::string Compact(const Json& value);
};

}  // namespace engine
