// Dates and times typed into scripts and read back from the store: a text either is refused or
// names a real moment that formats back to the same text and survives the millisecond count.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/services/LocalDateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<engine::LocalDateTime> t = engine::LocalDateTime::Parse(text);
  if (!t) return 0;
  if (!t->IsValid() || t->Format() != text) __builtin_trap();
  if (engine::LocalDateTime::FromMilliseconds(t->ToMilliseconds()) != *t) __builtin_trap();
  if (t->AddSeconds(86400.0).AddDays(-1) != *t) __builtin_trap();
  return 0;
}
