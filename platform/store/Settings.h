#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The player's own choices: volumes, mute and which first-time hints have been seen. They live
// in their own small file, "settings.json" in the data folder, apart from the pet's store, so
// a pet's death (which empties the store) keeps them. Every change is written at once with a
// whole-file write. Main thread only.
//
// The file, written by the game (members in this order):
//   { "musicVolume": 0.8, "effectsVolume": 1.0, "muteAll": false, "hintsDone": [ "feed" ] }
// A file that is not such a JSON object is set aside as "settings.json.unreadable" with one
// error line and the defaults are used; a member of the wrong kind falls back to its default.
class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";
  static constexpr const char* kUnreadableSuffix = ".unreadable";
  // Volumes are linear gains, 0 (silent) to 1 (as synthesised).
  static constexpr float kDefaultMusicVolume = 0.8f;
  static constexpr float kDefaultEffectsVolume = 1.0f;

  // The settings of the current data folder (DataFolder::Current()), read from its file the
  // first time they are asked for and again whenever the current folder changes. With no data
  // folder (an in-memory run) they start at the defaults and are never written.
  static Settings& Current();
  // Reads the current folder's file again at the next Current() (a restarted app, a test).
  static void Forget();

  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }
  bool muteAll() const { return muteAll_; }
  // What the mixer plays music and effects at: 0 while everything is muted, else the volume.
  float musicGain() const { return muteAll_ ? 0.0f : musicVolume_; }
  float effectsGain() const { return muteAll_ ? 0.0f : effectsVolume_; }

  // Each setter clamps to 0..1, and saves and tells the listener only when the value changed.
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetMuteAll(bool mute);

  // First-time hints, by an id of the hint's own choosing ("feed", "swipe" ...).
  bool HintDone(std::string_view hintId) const;
  void MarkHintDone(std::string_view hintId);
  // "Show hints again": every hint is shown once more.
  void ShowHintsAgain();
  const std::set<std::string, std::less<>>& hintsDone() const { return hintsDone_; }

  // Called after every change that was kept; the app points it at the mixer's gains. One
  // listener: setting another replaces it; an empty function removes it.
  void SetOnChange(std::function<void(const Settings&)> listener);

 private:
  Settings() = default;
  static Settings Load(const std::string& folder);
  void Changed();

  std::string folder_;
  float musicVolume_ = kDefaultMusicVolume;
  float effectsVolume_ = kDefaultEffectsVolume;
  bool muteAll_ = false;
  std::set<std::string, std::less<>> hintsDone_;
  std::function<void(const Settings&)> onChange_;
};

}  // namespace engine
