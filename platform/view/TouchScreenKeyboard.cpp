/*
 * Derives the wish for text input from InputField's focus alone, storing nothing.
 */
#include "platform/view/TouchScreenKeyboard.h"

#include "platform/view/InputField.h"

namespace engine {

bool TouchScreenKeyboard::TextInputWanted() { return InputField::focused() != nullptr; }

}  // namespace engine
