/*
 * Writes a Json tree as ASCII text into one string that the whole recursion appends to. Append
 * picks the form by value type; for arrays and objects it gives AppendContainer a callback that
 * writes one entry and calls Append again one level deeper. Style changes only white space, so
 * both layouts share the same escaping and number rules.
 */
#include "platform/store/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at text[i], advancing i past it; an invalid or cut-off sequence
// gives the replacement character and advances by one byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = 0;
  char32_t point = 0;
  // The least code point that needs this many bytes. Anything below it is an overlong form: E0 80
  // AF decodes to 0x2F, under 0x800, and is refused.
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, smallest = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // Must come before the loop, which reads text[i + k] without a bounds check of its own.
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    point = (point << 6) | (next & 0x3F);
  }
  // The lead byte alone cannot rule these out: F4 90 80 80 lies past 0x10FFFF, and ED A0 80 gives
  // the surrogate 0xD800. Since only one byte is skipped, those three bytes come out as three
  // replacement characters.
  if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return point;
}

void AppendUnit(std::string& out, char32_t unit) {
  fmt::format_to(std::back_inserter(out), "\\u{:04X}", static_cast<uint32_t>(unit));
}

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    // The continue in each case goes on to the next character of the loop; only the default falls
    // through to the range checks below.
    switch (c) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\b': out += "\\b"; continue;
      case '\t': out += "\\t"; continue;
      case '\n': out += "\\n"; continue;
      case '\f': out += "\\f"; continue;
      case '\r': out += "\\r"; continue;
      default: break;
    }
    if (c >= 0x20 && c <= 0x7E) {
      out += static_cast<char>(c);
    } else if (c <= 0xFFFF) {
      AppendUnit(out, c);
    } else {
      const char32_t offset = c - 0x10000;
      AppendUnit(out, 0xD800 + (offset >> 10));
      AppendUnit(out, 0xDC00 + (offset & 0x3FF));
    }
  }
  out += '"';
}

void AppendReal(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  const std::string text = fmt::format("{}", value);
  out += text;
  // An exponent already marks a real, so 1e+20 is left alone while 3 becomes 3.0.
  if (text.find_first_of(".eE") == std::string::npos) out += ".0";
}

struct Style {
  bool pretty = true;
};

void Indent(std::string& out, int depth) { out.append(static_cast<size_t>(depth), '\t'); }

void Append(std::string& out, const Json& value, int depth, Style style);

// Writes the open mark, each entry through `entry(i)`, and the close mark, in either style.
template <class Entry>
void AppendContainer(std::string& out, size_t count, char open, char close, int depth, Style style,
                     Entry entry) {
  out += open;
  if (count == 0) {
    if (style.pretty) out += ' ';
    out += close;
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    // The pretty comma has no space after it because a line feed follows. [1,2] gives "[", tab 1
    // and comma, tab 2, "]" on four lines, or [1, 2] when compact.
    if (i > 0) out += style.pretty ? "," : ", ";
    if (style.pretty) {
      out += '\n';
      Indent(out, depth + 1);
    }
    entry(i);
  }
  if (style.pretty) {
    out += '\n';
    Indent(out, depth);
  }
  out += close;
}

void Append(std::string& out, const Json& value, int depth, Style style) {
  switch (value.type()) {
    case Json::Type::Null: out += "null"; break;
    case Json::Type::Bool: out += value.AsBool() ? "true" : "false"; break;
    case Json::Type::Int: out += std::to_string(value.AsInt()); break;
    case Json::Type::Real: AppendReal(out, value.AsReal()); break;
    case Json::Type::String: AppendString(out, value.AsString()); break;
    case Json::Type::Array: {
      const auto& items = value.items();
      AppendContainer(out, items.size(), '[', ']', depth, style,
                      [&](size_t i) { Append(out, items[i], depth + 1, style); });
      break;
    }
    case Json::Type::Object: {
      const auto& members = value.members();
      AppendContainer(out, members.size(), '{', '}', depth, style, [&](size_t i) {
        // Names go through the same escaping as string values.
        AppendString(out, members[i].first);
        out += ": ";
        Append(out, members[i].second, depth + 1, style);
      });
      break;
    }
  }
}

}  // namespace

std::string JsonWriter::Pretty(const Json& value) {
  std::string out;
  Append(out, value, 0, Style{.pretty = true});
  return out;
}

std::string JsonWriter::PrettyFile(const Json& value) { return Pretty(value) + "\n"; }

std::string JsonWriter::Compact(const Json& value) {
  std::string out;
  Append(out, value, 0, Style{.pretty = false});
  return out;
}

}  // namespace engine
