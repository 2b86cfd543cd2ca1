#pragma once

#include "platform/core/Component.h"
#include "platform/view/Event.h"

namespace engine {

// An on/off control, drawn as a box with a check mark when on, inside its RectTransform.
// A tap flips it.
class Toggle : public Behaviour<Toggle> {
 public:
  bool interactable = true;
  // Fired with the new value, only when the value changes.
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // For restoring saved state: changes the value without firing onValueChanged.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnEnable() override;
  void OnDisable() override;
  ~Toggle() override;

 private:
  bool isOn_ = false;
};

}  // namespace engine
