/*
 * Passes each static call on to whichever PreferencesStore is current at that moment. The store is
 * looked up again on every call, so the app may replace or destroy it between calls without
 * leaving a stale pointer here.
 */
#include "platform/store/Prefs.h"

#include <memory>

#include "platform/store/PreferencesStore.h"

namespace engine {
namespace {

PreferencesStore& Store() {
  if (PreferencesStore* current = PreferencesStore::Current()) return *current;
  // Built by the first call that finds no current store, then reused by later such calls; nothing
  // here copies its values into a store made current afterwards.
  static const std::unique_ptr<PreferencesStore> spare = PreferencesStore::OpenInMemory();
  return *spare;
}

}  // namespace

void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
int Prefs::GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
float Prefs::GetFloat(std::string_view key, float fallback) {
  return Store().GetFloat(key, fallback);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Store().GetString(key, fallback);
}
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
bool Prefs::CommitNow(std::string* whyNot) { return Store().CommitNow(whyNot); }

}  // namespace engine
