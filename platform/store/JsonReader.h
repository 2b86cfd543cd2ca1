#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/store/Json.h"

namespace engine {

// Text that is not one JSON value; what() says what is wrong and where (line and column).
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonReader {
 public:
  // Deeper nesting than this is refused rather than risking the stack on a damaged file.
  static constexpr int kMaxDepth = 512;

  // Reads exactly one JSON value (surrounding white space allowed). Throws JsonError on an
  // empty or white-space-only text, bad syntax, invalid UTF-8, trailing garbage, or nesting
  // past kMaxDepth. Integers that fit int64 stay integers; every other number is a real.
  // Of duplicate member names the last value is kept, at the first one's place.
  static Json Parse(std::string_view text);
};

}  // namespace engine
