/*
 * Edits a text and mirrors it into the field's own keyboard, while one static handle names the
 * focused field. Type and Backspace build a whole new string and pass it to SetText, which cleans
 * and limits it and, if it differs, notifies through Changed.
 */
#include "platform/view/InputField.h"

#include "platform/core/Utf8.h"
#include "platform/view/UiRaycaster.h"

namespace engine {
namespace {

Handle<InputField>& Focused() {
  static Handle<InputField> focused;
  return focused;
}

}  // namespace

InputField* InputField::focused() { return Focused().get(); }

bool InputField::isFocused() const { return Focused().get() == this; }

std::string InputField::Limited(std::string_view text) const {
  std::string clean = Utf8Clean(text);
  // The limit counts characters but resize takes bytes: with a limit of 2, "éab" becomes "éa", 3
  // bytes long.
  if (characterLimit > 0)
    clean.resize(Utf8Prefix(clean, static_cast<size_t>(characterLimit)).size());
  return clean;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  text_ = Limited(text);
  keyboard_.text_ = text_;
}

void InputField::SetText(std::string_view text) {
  std::string next = Limited(text);
  // Typing at the limit ends here without an event: with a limit of 3, "abc" plus "d" is cut back
  // to "abc".
  if (next == text_) return;
  text_ = std::move(next);
  Changed();
}

void InputField::Changed() {
  keyboard_.text_ = text_;
  onValueChanged.Invoke(text_);
}

void InputField::Focus() {
  if (!isActiveAndEnabled() || isFocused()) return;
  // The other field's onEndEdit listeners run before this one takes the focus.
  if (InputField* other = focused()) other->EndEdit(TouchScreenKeyboard::Status::Done);
  Focused() = self();
  keyboard_.status_ = TouchScreenKeyboard::Status::Visible;
  keyboard_.text_ = text_;
}

void InputField::EndEdit(TouchScreenKeyboard::Status how) {
  if (!isFocused()) return;
  // Cleared before onEndEdit fires, so a listener that calls EndEdit again returns at once.
  Focused().reset();
  keyboard_.status_ =
      how == TouchScreenKeyboard::Status::Visible ? TouchScreenKeyboard::Status::Done : how;
  onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
  if (utf8.empty()) return;
  SetText(text_ + std::string(utf8));
}

void InputField::Backspace() {
  if (text_.empty()) return;
  std::string shorter = text_;
  Utf8PopBack(shorter);
  SetText(shorter);
}

void InputField::OnEnable() { UiRaycaster::Add(this); }

void InputField::OnDisable() {
  UiRaycaster::Remove(this);
  if (isFocused()) {
    Focused().reset();
    keyboard_.status_ = TouchScreenKeyboard::Status::Canceled;
  }
}

InputField::~InputField() {
  UiRaycaster::Remove(this);
  if (isFocused()) Focused().reset();
}

}  // namespace engine
