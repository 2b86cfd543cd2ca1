#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/view/Event.h"
#include "platform/view/TouchScreenKeyboard.h"

namespace engine {

// A one-line text field inside its RectTransform. A tap focuses it and opens its keyboard;
// while focused, typed text is appended (up to characterLimit), Backspace removes the last
// whole character, Return ends the edit (onEndEdit, keyboard Done); a tap elsewhere ends it
// too (Done) and Escape cancels it (onEndEdit, keyboard Canceled). At most one field is
// focused at a time. Text is UTF-8; invalid bytes and control characters are dropped.
class InputField : public Behaviour<InputField> {
 public:
  bool interactable = true;
  // Shown, greyed, while the text is empty.
  std::string placeholder;
  // Most characters (code points, not bytes) the text may hold; 0 = no limit.
  int characterLimit = 0;
  // Fired with the new text whenever it changes.
  Event<std::string> onValueChanged;
  // Fired with the text when an edit ends (Return, Escape, a tap elsewhere).
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Cleaned and cut to the limit; fires onValueChanged when that changes the text.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool isFocused() const;
  // Focuses this field (ending another's edit first) and opens its keyboard.
  void Focus();
  // Ends the edit: the keyboard gets `how`, onEndEdit fires. Nothing when not focused.
  void EndEdit(TouchScreenKeyboard::Status how = TouchScreenKeyboard::Status::Done);
  const TouchScreenKeyboard& keyboard() const { return keyboard_; }

  // Typing, as the input dispatch hands it to the focused field.
  void Type(std::string_view utf8);
  void Backspace();

  // The focused field, or nullptr; valid until the next object change.
  static InputField* focused();

  void OnEnable() override;
  // Hiding the focused field drops its focus (keyboard Canceled) without firing onEndEdit:
  // its listeners may be going away with it.
  void OnDisable() override;
  ~InputField() override;

 private:
  std::string Limited(std::string_view text) const;
  void Changed();

  std::string text_;
  TouchScreenKeyboard keyboard_;
};

}  // namespace engine
