// The inventory file as a damaged or hostile disk may hand it over: the reader either refuses
// it with its own errors or reads a record that writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/store/JsonReader.h"
#include "platform/store/JsonWriter.h"
#include "shop/SerializableListString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SerializableListString record;
  try {
    record = SerializableListString::FromJson(engine::JsonReader::Parse(text));
  } catch (const engine::JsonError&) {
    return 0;
  } catch (const SerializableListString::NotARecord&) {
    return 0;
  }
  const std::string saved = engine::JsonWriter::PrettyFile(record.ToJson());
  const SerializableListString again =
      SerializableListString::FromJson(engine::JsonReader::Parse(saved));
  if (again.serializableList.size() != record.serializableList.size()) __builtin_trap();
  for (size_t i = 0; i < record.serializableList.size(); ++i) {
    const auto& a = record.serializableList[i];
    const auto& b = again.serializableList[i];
    if (a.count != b.count || a.name.has_value() != b.name.has_value()) __builtin_trap();
  }
  if (engine::JsonWriter::PrettyFile(again.ToJson()) != saved) __builtin_trap();
  return 0;
}
