#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text as the text fields and the log handle it: a character is one code point.

// Number of characters; a stray byte counts as one.
size_t Utf8Length(std::string_view text);
// `text` with invalid or overlong sequences and control characters (below U+0020, U+007F)
// removed.
std::string Utf8Clean(std::string_view text);
// The first `maxCharacters` characters of valid text.
std::string_view Utf8Prefix(std::string_view text, size_t maxCharacters);
// Removes the last character of valid text; nothing when empty.
void Utf8PopBack(std::string& text);
// `text` with each byte that is not part of valid UTF-8 written as \xNN, so a line quoting a
// damaged file stays readable text.
std::string Utf8Escape(std::string_view text);

}  // namespace engine
