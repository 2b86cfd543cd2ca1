#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

// The first-time hints, by the id under which the player's settings remember that the thing
// was done once (kept apart from the pet's store, so a new pet does not bring them back).
namespace hints {
inline constexpr const char* kJump = "jump";
inline constexpr const char* kSwipe = "swipe";
inline constexpr const char* kBowl = "bowl";
inline constexpr const char* kPoop = "poop";

// Remembers for good that the player has done what hint `id` teaches.
void Done(const char* id);
}  // namespace hints

// Shows `hint` until the player has done once what it teaches (Settings' hints done), and,
// when `when` is set, only while it holds (a poop to clean lies in the room).
class FirstTimeHint : public engine::Behaviour<FirstTimeHint> {
 public:
  std::string hintId;
  // The hint's picture and words; shown and hidden here. Set by the scene.
  engine::Handle<engine::SceneObject> hint;
  std::function<bool()> when;

  void Update() override;
};
