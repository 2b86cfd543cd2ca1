/*
 * Turns JSON text into a Json tree in one pass. Parse hands the text to nlohmann's event parser,
 * whose calls drive TreeBuilder: an opening event pushes a container on a stack, a value goes into
 * the container on top, and a closing event pops the finished container into its parent. An event
 * that returns false stops the parse, and Parse throws the stored message.
 */
#include "platform/store/JsonReader.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {
namespace {

using Parsed = nlohmann::ordered_json;

// Builds our tree straight from the parser's events, so a file is never held twice and the
// nesting depth can be checked as it grows.
class TreeBuilder : public nlohmann::json_sax<Parsed> {
 public:
  Json result;
  std::string error;

  bool null() override { return Value(Json()); }
  bool boolean(bool value) override { return Value(Json(value)); }
  bool number_integer(number_integer_t value) override { return Value(Json(int64_t{value})); }
  bool number_unsigned(number_unsigned_t value) override {
    // The parser reports integers without a minus sign as unsigned. 9223372036854775807 still fits
    // int64 and stays an integer; 9223372036854775808 becomes a real and may lose low digits.
    if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return Value(Json(static_cast<int64_t>(value)));
    }
    return Value(Json(static_cast<double>(value)));
  }
  bool number_float(number_float_t value, const string_t& /*text*/) override {
    return Value(Json(value));
  }
  bool string(string_t& value) override { return Value(Json(std::move(value))); }
  bool binary(binary_t& /*value*/) override {
    error = "json: binary values are not JSON text";
    return false;
  }
  bool start_object(std::size_t /*elements*/) override { return Open(Json::Object()); }
  bool key(string_t& name) override {
    // The name waits beside its object until Value stores the member. If the member is itself a
    // container, the name stays here while the inner one is filled above it.
    open_.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*elements*/) override { return Open(Json::Array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                   const nlohmann::detail::exception& e) override {
    // nlohmann's text starts with its own "[json.exception.parse_error.101] " tag.
    std::string what = e.what();
    const size_t tagEnd = what.find("] ");
    if (tagEnd != std::string::npos) what.erase(0, tagEnd + 2);
    error = "json: " + what;
    return false;
  }

 private:
  struct Container {
    Json value;
    std::string key;
  };

  bool Value(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().value.IsObject()) {
      open_.back().value.Set(open_.back().key, std::move(value));
    } else {
      open_.back().value.Push(std::move(value));
    }
    return true;
  }
  bool Open(Json container) {
    // Checked before the push, so 512 containers may be open at once and the 513th is refused.
    if (static_cast<int>(open_.size()) >= JsonReader::kMaxDepth) {
      error = "json: nested deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels";
      return false;
    }
    open_.push_back({std::move(container), {}});
    return true;
  }
  bool Close() {
    // Take the container out before the pop destroys its slot. After the pop, Value sees the
    // parent on top, or an empty stack when the root has just closed.
    Json done = std::move(open_.back().value);
    open_.pop_back();
    return Value(std::move(done));
  }

  std::vector<Container> open_;
};

}  // namespace

Json JsonReader::Parse(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    throw JsonError("json: the text is empty");
  }
  TreeBuilder builder;
  if (!Parsed::sax_parse(text.begin(), text.end(), &builder)) {
    throw JsonError(builder.error.empty() ? "json: unreadable text" : builder.error);
  }
  return std::move(builder.result);
}

}  // namespace engine
