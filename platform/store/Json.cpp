/*
 * Builds, reads and compares JSON values held as a type tag beside one field per kind. Set and
 * Push give a null value its type on first use, and the readers check the tag before touching a
 * field, so a wrong type yields a fallback, nullptr or an empty result.
 */
#include "platform/store/Json.h"

#include <cassert>

namespace engine {
namespace {

// Shared empties, so the readers can return a reference even for a value of another type.
const std::string kNoText;
const std::vector<Json> kNoItems;
const std::vector<Json::Member> kNoMembers;

}  // namespace

Json Json::Object() {
  Json j;
  j.type_ = Type::Object;
  return j;
}

Json Json::Array() {
  Json j;
  j.type_ = Type::Array;
  return j;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) type_ = Type::Object;
  assert(IsObject() && "Json::Set is for objects: start from Json::Object()");
  // A replaced member keeps its place: setting a, b and then a again leaves a before b. The search
  // is linear in the number of members.
  for (Member& m : members_) {
    if (m.first == key) {
      m.second = std::move(value);
      return *this;
    }
  }
  members_.emplace_back(std::string(key), std::move(value));
  return *this;
}

Json& Json::Push(Json value) {
  if (IsNull()) type_ = Type::Array;
  assert(IsArray() && "Json::Push is for arrays: start from Json::Array()");
  items_.push_back(std::move(value));
  return *this;
}

double Json::AsReal(double fallback) const {
  if (IsReal()) return real_;
  if (IsInt()) return static_cast<double>(int_);
  return fallback;
}

const std::string& Json::AsString() const { return IsString() ? string_ : kNoText; }

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const Member& m : members_) {
    if (m.first == key) return &m.second;
  }
  return nullptr;
}

const std::vector<Json>& Json::items() const { return IsArray() ? items_ : kNoItems; }
const std::vector<Json::Member>& Json::members() const {
  return IsObject() ? members_ : kNoMembers;
}

size_t Json::size() const {
  if (IsArray()) return items_.size();
  if (IsObject()) return members_.size();
  return 0;
}

bool Json::operator==(const Json& other) const {
  // The tag is compared first, so integer 1 and real 1.0 differ.
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::Null: return true;
    case Type::Bool: return bool_ == other.bool_;
    case Type::Int: return int_ == other.int_;
    case Type::Real: return real_ == other.real_;
    case Type::String: return string_ == other.string_;
    case Type::Array: return items_ == other.items_;
    case Type::Object: return members_ == other.members_;
  }
  return false;
}

}  // namespace engine
