/*
 * Keeps a button listed with UiRaycaster while enabled; disabling or destroying it unlists it.
 */
#include "platform/view/Button.h"

#include "platform/view/UiRaycaster.h"

namespace engine {

void Button::OnEnable() { UiRaycaster::Add(this); }
void Button::OnDisable() { UiRaycaster::Remove(this); }
Button::~Button() { UiRaycaster::Remove(this); }

}  // namespace engine
