/*
 * Converts the save record to and from a JSON tree, leaving text and files to its callers.
 * FromJson checks from the outside in, first the root, then the list, then each element, and
 * throws at the first mismatch, naming elements by zero-based index. It fills a local record, so a
 * caller never receives half a list.
 */
#include "shop/SerializableListString.h"

#include <cstdint>
#include <limits>

namespace {

// Checks presence only; the type of the value is left to the caller.
const engine::Json& Member(const engine::Json& element, const char* key, size_t index) {
  const engine::Json* value = element.Find(key);
  if (!value) {
    throw SerializableListString::NotARecord("element " + std::to_string(index) + " has no \"" +
                                             key + "\"");
  }
  return *value;
}

int Count(const engine::Json& count, size_t index) {
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  // The range is tested before the cast narrows the value, so 3000000000 is refused instead of
  // turning into another number.
  if (!count.IsInt() || count.AsInt() < kMin || count.AsInt() > kMax) {
    throw SerializableListString::NotARecord("\"count\" of element " + std::to_string(index) +
                                             " is not a 32-bit whole number");
  }
  return static_cast<int>(count.AsInt());
}

}  // namespace

engine::Json SerializableListString::ToJson() const {
  engine::Json list = engine::Json::Array();
  for (const SerialItem& line : serializableList) {
    engine::Json name = line.name ? engine::Json(*line.name) : engine::Json(nullptr);
    list.Push(engine::Json::Object().Set("name", std::move(name)).Set("count", line.count));
  }
  return engine::Json::Object().Set("serializableList", std::move(list));
}

SerializableListString SerializableListString::FromJson(const engine::Json& root) {
  if (!root.IsObject()) throw NotARecord("the root is not an object");
  const engine::Json* list = root.Find("serializableList");
  if (!list || !list->IsArray())
    throw NotARecord("\"serializableList\" is missing or not an array");

  SerializableListString record;
  // An empty array is valid and gives an empty record.
  for (size_t i = 0; i < list->items().size(); ++i) {
    const engine::Json& element = list->items()[i];
    // Settled first because Member looks up keys on the element.
    if (!element.IsObject()) throw NotARecord("element " + std::to_string(i) + " is not an object");
    const engine::Json& name = Member(element, "name", i);
    if (!name.IsString())
      throw NotARecord("\"name\" of element " + std::to_string(i) + " is not a string");
    // A negative count within the int range is accepted as it stands.
    record.serializableList.push_back({name.AsString(), Count(Member(element, "count", i), i)});
  }
  return record;
}
