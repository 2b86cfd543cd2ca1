#pragma once

#include <string>

namespace engine {

// The on-screen keyboard a focused InputField opens. The field owns it; read it through
// InputField::keyboard() while the field exists.
class TouchScreenKeyboard {
 public:
  enum class Status {
    // Open: the field is focused and taking typed text.
    Visible,
    // Closed by Return, or by a tap elsewhere: the edit ended with its text.
    Done,
    // Closed by Escape, or because the field was hidden: the text stays as typed.
    Canceled,
  };

  Status status() const { return status_; }
  // The field's text as typed so far.
  const std::string& text() const { return text_; }
  bool active() const { return status_ == Status::Visible; }

  // True while some text field is focused: the desktop turns SDL text input on only then.
  static bool TextInputWanted();

 private:
  friend class InputField;
  Status status_ = Status::Done;
  std::string text_;
};

}  // namespace engine
