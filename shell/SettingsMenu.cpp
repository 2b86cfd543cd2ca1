/*
 * Passes each change to the shared settings and then redraws the panel from them, so the labels
 * show what the settings hold, not what was asked for. No copy of the values is kept here.
 */
#include "shell/SettingsMenu.h"

#include <cmath>
#include <string>

#include "platform/store/Settings.h"

namespace {

// Whole tenths, so ten presses of "+" from 0 land exactly on 100%.
float Stepped(float volume, int steps) {
  // Rounding in tenths also brings an uneven volume onto the grid: 0.33 with one step up is
  // round(4.3) / 10 = 0.4.
  return std::round(volume * 10.0f + static_cast<float>(steps)) / 10.0f;
}

std::string Percent(float volume) {
  // Rounded rather than cut, so a product slightly under 80 still reads "80%".
  return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}

}  // namespace

void SettingsMenu::Open() {
  // Clears a note left over from the last time the panel was open.
  if (engine::SceneObject* note = hintsAgainNote.get()) note->SetActive(false);
  Refresh();
  if (engine::SceneObject* p = panel.get()) p->SetActive(true);
}

void SettingsMenu::Close() {
  if (engine::SceneObject* p = panel.get()) p->SetActive(false);
}

bool SettingsMenu::isOpen() const {
  const engine::SceneObject* p = panel.get();
  return p && p->activeSelf();
}

void SettingsMenu::StepMusic(int steps) {
  engine::Settings& s = engine::Settings::Current();
  s.SetMusicVolume(Stepped(s.musicVolume(), steps));
  Refresh();
}

void SettingsMenu::StepEffects(int steps) {
  engine::Settings& s = engine::Settings::Current();
  s.SetEffectsVolume(Stepped(s.effectsVolume(), steps));
  Refresh();
}

void SettingsMenu::SetMuteAll(bool mute) {
  engine::Settings::Current().SetMuteAll(mute);
  Refresh();
}

void SettingsMenu::ShowHintsAgain() {
  engine::Settings::Current().ShowHintsAgain();
  if (engine::SceneObject* note = hintsAgainNote.get()) note->SetActive(true);
}

void SettingsMenu::Refresh() {
  const engine::Settings& s = engine::Settings::Current();
  if (engine::Text* t = musicText.get()) t->text = Percent(s.musicVolume());
  if (engine::Text* t = effectsText.get()) t->text = Percent(s.effectsVolume());
  // Set without notifying because the toggle's change calls SetMuteAll, which calls Refresh again.
  if (engine::Toggle* t = muteToggle.get()) t->SetIsOnWithoutNotify(s.muteAll());
}
