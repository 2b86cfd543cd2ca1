#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/Json.h"

// The inventory as the save file holds it: one line per slot, a name and a count.
//
// As JSON: {"serializableList": [{"name": ..., "count": ...}, ...]}, members in that order; a
// record without a name is written as null. Reading takes any JSON of that shape: members in
// any order, other members ignored.
class SerializableListString {
 public:
  struct SerialItem {
    std::optional<std::string> name;
    int count = 0;
  };

  // JSON that is valid but is not a save record: what is missing or wrong, and where.
  class NotARecord : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  std::vector<SerialItem> serializableList;

  engine::Json ToJson() const;
  // Throws NotARecord when the root is not an object, "serializableList" is not an array, or
  // an element lacks a string "name" or a 32-bit integer "count".
  static SerializableListString FromJson(const engine::Json& root);
};
