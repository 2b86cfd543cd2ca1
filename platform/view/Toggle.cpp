/*
 * Changes a toggle's value and lists it as a tap target while enabled.
 */
#include "platform/view/Toggle.h"

#include "platform/view/UiRaycaster.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before the event fires, so listeners already read the new value.
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnEnable() { UiRaycaster::Add(this); }
void Toggle::OnDisable() { UiRaycaster::Remove(this); }
Toggle::~Toggle() { UiRaycaster::Remove(this); }

}  // namespace engine
