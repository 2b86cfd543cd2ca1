#pragma once

#include <cassert>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A JSON value as the game reads and writes it: null, bool, integer (int64), real (double),
// string (UTF-8), array, or object whose members keep their insertion order. A plain value
// type: copies are deep. Read text with JsonReader, write it with JsonWriter.
//
//   Json save = Json::Object();
//   save.Set("serializableList", Json::Array().Push(Json::Object().Set("count", 3)));
//   if (const Json* list = save.Find("serializableList")) for (const Json& row : list->items()) ...
class Json {
 public:
  enum class Type { Null, Bool, Int, Real, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : type_(Type::Bool), bool_(value) {}
  // Any integer type; unsigned values above the int64 range are a programmer error.
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json(T value)
      : type_(Type::Int), int_(static_cast<int64_t>(value)) {
    if constexpr (std::is_unsigned_v<T>) {
      assert(static_cast<uint64_t>(value) <= static_cast<uint64_t>(INT64_MAX) &&
             "Json holds int64 integers: store a larger count as a real or a string");
    }
  }
  Json(double value) : type_(Type::Real), real_(value) {}
  Json(const char* value) : type_(Type::String), string_(value) {}
  Json(std::string value) : type_(Type::String), string_(std::move(value)) {}
  Json(std::string_view value) : type_(Type::String), string_(value) {}

  static Json Object();
  static Json Array();

  // Object builder: replaces the member of that name where it stands, else appends it.
  // Turns a null value into an empty object first; on any other non-object it is a
  // programmer error. Returns *this for chaining.
  Json& Set(std::string_view key, Json value);
  // Array builder: appends. Turns a null value into an empty array first.
  Json& Push(Json value);

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsInt() const { return type_ == Type::Int; }
  bool IsReal() const { return type_ == Type::Real; }
  // Integer or real.
  bool IsNumber() const { return IsInt() || IsReal(); }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  // Readers give `fallback` when the value is of another type, so code reading a file falls
  // back to its default on bad data instead of crashing.
  bool AsBool(bool fallback = false) const { return IsBool() ? bool_ : fallback; }
  int64_t AsInt(int64_t fallback = 0) const { return IsInt() ? int_ : fallback; }
  // A real, or an integer as a real.
  double AsReal(double fallback = 0.0) const;
  // The text; empty for a non-string.
  const std::string& AsString() const;

  // The member's value, or nullptr (also on a non-object). Valid while this object is not
  // changed.
  const Json* Find(std::string_view key) const;
  // Elements of an array; empty for anything else.
  const std::vector<Json>& items() const;
  // Members of an object in insertion order; empty for anything else.
  const std::vector<Member>& members() const;
  // Number of elements or members; 0 for anything else.
  size_t size() const;

  // Same type and same value, members compared in order.
  bool operator==(const Json& other) const;

 private:
  Type type_ = Type::Null;
  bool bool_ = false;
  int64_t int_ = 0;
  double real_ = 0.0;
  std::string string_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

}  // namespace engine
