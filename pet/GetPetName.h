#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/view/InputField.h"

// The start menu's name field. The name counts once the player confirms it: Return, the
// on-screen keyboard's Done, or a tap away from the field. Escape leaves the last confirmed
// name as it was.
class GetPetName : public engine::Behaviour<GetPetName> {
 public:
  static inline engine::Handle<GetPetName> instance;
  // The longest name the field takes, in letters; the status panel shows no more of a name,
  // whatever the store holds.
  static constexpr int kNameLetters = 12;

  engine::Handle<engine::InputField> petNameInput;
  // The confirmed name; empty until the player confirms one.
  std::string petName;

  // For the field's end-of-edit event: names the pet and saves it.
  void GetName(const std::string& name);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The field whose on-screen keyboard reports the end of input. The keyboard opens only
  // while the field has the focus, so at start it is closed already.
  engine::Handle<engine::InputField> mobileKeys;
};
