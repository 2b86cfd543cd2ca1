#pragma once

#include <string>
#include <string_view>

namespace engine {

// What game code calls to keep settings and progress between runs, acting on the current
// PreferencesStore (see there for types, defaults and when writes reach the disk). With no
// current store it acts on a private in-memory one, so nothing crashes and nothing lasts.
// Ints are 32-bit signed, floats 32-bit. Main thread only.
class Prefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Puts every write made so far on disk now, for a change that must not be half made (coins
  // paid for food already stored); false, with why, when it could not.
  static bool CommitNow(std::string* whyNot);
};

}  // namespace engine
