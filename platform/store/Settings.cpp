/*
 * Holds one cached Settings object, filled from the data folder's JSON file on first use and
 * replaced when the folder changes. Setters compare the new value with the held one and, if it
 * differs, store it and go through Changed, which rewrites the whole file and then calls the
 * listener. Loading fills the fields directly, so it neither writes settings nor notifies.
 */
#include "platform/store/Settings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/Json.h"
#include "platform/store/JsonReader.h"
#include "platform/store/JsonWriter.h"

namespace engine {
namespace {

std::optional<Settings>& Loaded() {
  static std::optional<Settings> settings;
  return settings;
}

float ClampedVolume(float volume) {
  // Clamping would let NaN through, and as NaN never equals itself, the setters would then see a
  // change on every call.
  if (std::isnan(volume)) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

// A float's exact double (0.800000011920929) would be noise in a file people may read.
double AsWritten(float volume) { return std::round(static_cast<double>(volume) * 1000.0) / 1000.0; }

std::string FilePath(const std::string& folder) { return folder + "/" + Settings::kFileName; }

}  // namespace

Settings& Settings::Current() {
  std::optional<Settings>& loaded = Loaded();
  if (!loaded || loaded->folder_ != DataFolder::Current()) {
    loaded.reset();
    // The new object has no listener; one given to SetOnChange earlier went with the old object.
    loaded.emplace(Load(DataFolder::Current()));
  }
  return *loaded;
}

void Settings::Forget() { Loaded().reset(); }

Settings Settings::Load(const std::string& folder) {
  Settings settings;
  settings.folder_ = folder;
  if (folder.empty()) return settings;
  const std::string path = FilePath(folder);
  const std::optional<std::string> text = Files::ReadAll(path);
  if (!text) return settings;

  Json root;
  std::string whyNot;
  try {
    root = JsonReader::Parse(*text);
    // Text such as [1] parses but has no members to look up, so it takes the same path as a syntax
    // error.
    if (!root.IsObject()) whyNot = "it is not a JSON object";
  } catch (const JsonError& e) {
    whyNot = e.what();
  }
  if (!whyNot.empty()) {
    const std::string aside = path + kUnreadableSuffix;
    std::string moveError;
    // Done before returning the defaults, because the next change writes to this same path and
    // would replace the old contents.
    const bool moved = Files::MoveAside(path, aside, &moveError);
    Log::Error("settings: " + path + " cannot be read (" + whyNot + "); " +
               (moved ? "set aside as " + aside : "it could not be set aside: " + moveError) +
               "; the default settings are used");
    return settings;
  }

  auto volume = [&](const char* key, float fallback) {
    const Json* value = root.Find(key);
    // Only a missing or non-numeric member takes the default; a number out of range is clamped, so
    // 1.7 loads as 1.
    if (!value || !value->IsNumber()) return fallback;
    return ClampedVolume(static_cast<float>(value->AsReal()));
  };
  settings.musicVolume_ = volume("musicVolume", kDefaultMusicVolume);
  settings.effectsVolume_ = volume("effectsVolume", kDefaultEffectsVolume);
  if (const Json* mute = root.Find("muteAll")) settings.muteAll_ = mute->AsBool(false);
  if (const Json* hints = root.Find("hintsDone")) {
    for (const Json& id : hints->items()) {
      if (id.IsString()) settings.hintsDone_.insert(id.AsString());
    }
  }
  return settings;
}

void Settings::SetMusicVolume(float volume) {
  volume = ClampedVolume(volume);
  // Compared after clamping, so asking for 1.5 while at 1 writes nothing.
  if (volume == musicVolume_) return;
  musicVolume_ = volume;
  Changed();
}

void Settings::SetEffectsVolume(float volume) {
  volume = ClampedVolume(volume);
  if (volume == effectsVolume_) return;
  effectsVolume_ = volume;
  Changed();
}

void Settings::SetMuteAll(bool mute) {
  if (mute == muteAll_) return;
  muteAll_ = mute;
  Changed();
}

bool Settings::HintDone(std::string_view hintId) const { return hintsDone_.contains(hintId); }

void Settings::MarkHintDone(std::string_view hintId) {
  if (HintDone(hintId)) return;
  hintsDone_.emplace(hintId);
  Changed();
}

void Settings::ShowHintsAgain() {
  if (hintsDone_.empty()) return;
  hintsDone_.clear();
  Changed();
}

void Settings::SetOnChange(std::function<void(const Settings&)> listener) {
  onChange_ = std::move(listener);
}

void Settings::Changed() {
  // A read-only data folder keeps the changes for this run only.
  if (!folder_.empty() && !DataFolder::ReadOnly()) {
    Json hints = Json::Array();
    for (const std::string& id : hintsDone_) hints.Push(id);
    // Volumes are rounded in the file only: 0.12345 stays in use for this run but loads as 0.123
    // next time.
    Json root = Json::Object()
                    .Set("musicVolume", AsWritten(musicVolume_))
                    .Set("effectsVolume", AsWritten(effectsVolume_))
                    .Set("muteAll", muteAll_)
                    .Set("hintsDone", std::move(hints));
    // A failed write is logged by Files; the change still holds for this run.
    Files::WriteWhole(FilePath(folder_), JsonWriter::PrettyFile(root));
  }
  // Runs even when nothing was written.
  if (onChange_) onChange_(*this);
}

}  // namespace engine
