/*
 * Counts, cuts, filters and escapes UTF-8 text one code point at a time, all resting on one
 * decoder that judges the sequence starting at a given byte. The forward walks step by the decoded
 * length, or by one byte where the decoder answers 0, so damaged input still reaches the end.
 * Removing the last character walks backwards and looks only at continuation bits.
 */
#include "platform/core/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid sequence starting at `i`, or 0 when it is invalid, overlong, a
// surrogate or beyond U+10FFFF.
size_t ValidSequence(std::string_view s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t length = 0;
  uint32_t cp = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this also keeps the reads below inside
  // the view.
  if (i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(c)) return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to 0,
  // below 0x80, so it is rejected as overlong.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t n = ValidSequence(text, i);
    i += n ? n : 1;
    ++count;
  }
  return count;
}

std::string Utf8Clean(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = ValidSequence(text, i);
    if (n == 0) {
      ++i;
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    // Newline and tab are dropped too; the two-byte controls U+0080 to U+009F stay.
    if (n > 1 || (lead >= 0x20 && lead != 0x7F)) out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

std::string_view Utf8Prefix(std::string_view text, size_t maxCharacters) {
  size_t i = 0;
  for (size_t count = 0; i < text.size() && count < maxCharacters; ++count) {
    const size_t n = ValidSequence(text, i);
    i += n ? n : 1;
  }
  return text.substr(0, i);
}

std::string Utf8Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = ValidSequence(text, i);
    if (n > 0) {
      out.append(text.substr(i, n));
    } else {
      const auto byte = static_cast<unsigned char>(text[i]);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
    i += n ? n : 1;
  }
  return out;
}

void Utf8PopBack(std::string& text) {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) --i;
  text.erase(i);
}

}  // namespace engine
