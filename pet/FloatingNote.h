#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/view/Color.h"
#include "platform/view/Image.h"
#include "platform/view/Text.h"

// A short line that floats up from the control just tapped and fades: why an action was
// refused ("Not enough coins", "Not hungry", "Not yet"), with a shake of the control, or what
// a purchase gave ("+1 🍎"). The sound says it too; the line says it in words.
//
// Timeline: shown just above the control → rises kRisePx over kSeconds, fading out over the
// last third → hidden. The shake, at the same time: the control swings sideways a few times
// over kShakeSeconds and comes to rest exactly where it was. A new line ends the old one.
// The line of a purchase refused for its price.
inline constexpr const char* kNotEnoughCoins = "Not enough coins";

class FloatingNote : public engine::Behaviour<FloatingNote> {
 public:
  static constexpr float kSeconds = 1.2f;
  static constexpr float kRisePx = 90.0f;
  static constexpr float kShakeSeconds = 0.3f;

  // The label that floats, on a panel of its own (`backing`, which moves and fades with it),
  // on a canvas over the scene's own; hidden when idle. Set by the scene.
  engine::Handle<engine::Text> line;
  engine::Handle<engine::Image> backing;
  // The picture after the words of a gift, hidden without one. Set by the scene.
  engine::Handle<engine::Image> picture;
  // Ink of a refusal and of a gift: dark enough to read on the cream panels.
  engine::Color refusalInk{0.62f, 0.10f, 0.10f, 1.0f};
  engine::Color giftInk{0.08f, 0.42f, 0.16f, 1.0f};

  static inline engine::Handle<FloatingNote> instance;
  // The line for a refused action, and a shake of the control that was tapped. Nothing
  // happens in a scene without a note.
  static void Refuse(const std::string& text);
  // The line for what an action gave, without a shake.
  // `emoji`, when given, is shown as a picture after the words (the text font draws none).
  static void Gave(const std::string& text, const std::string& emoji = "");

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Show(const std::string& text, engine::Color ink, bool shake);
  engine::Routine FloatCo(engine::Vec2 from);
  engine::Routine ShakeCo();
  void StopShaking();
  // The object that floats: the backing, or the bare line without one.
  engine::SceneObject* Moving() const;
  void Fade(float alpha);

  engine::Color ink_ = refusalInk;
  engine::Color backingColor_ = engine::Color::kWhite;
  engine::Handle<engine::SceneObject> shaken_;
  engine::Vec2 restAt_{};
};
