#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Text.h"
#include "platform/view/Toggle.h"

// The settings panel that the gear opens in the room and in the mini-game selection: music
// volume and effects volume in steps of a tenth, mute all, and "show hints again". It shows
// and changes the player's settings (engine::Settings), which keep themselves on disk.
class SettingsMenu : public engine::Behaviour<SettingsMenu> {
 public:
  // One press of "-" or "+": a tenth of the full volume.
  static constexpr float kVolumeStep = 0.1f;

  // The panel shown by Open and hidden by Close. Set by the scene; hidden at first.
  engine::Handle<engine::SceneObject> panel;
  // "80%" and the like. Set by the scene.
  engine::Handle<engine::Text> musicText;
  engine::Handle<engine::Text> effectsText;
  // Set by the scene; its change calls SetMuteAll.
  engine::Handle<engine::Toggle> muteToggle;
  // Tells that the hints will show again, until the panel closes. Set by the scene; hidden.
  engine::Handle<engine::SceneObject> hintsAgainNote;

  void Open();
  void Close();
  bool isOpen() const;
  void MusicDown() { StepMusic(-1); }
  void MusicUp() { StepMusic(1); }
  void EffectsDown() { StepEffects(-1); }
  void EffectsUp() { StepEffects(1); }
  void SetMuteAll(bool mute);
  void ShowHintsAgain();

 private:
  void StepMusic(int steps);
  void StepEffects(int steps);
  // Shows the settings as they are now.
  void Refresh();
};
