#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/view/PointLight2D.h"
#include "platform/view/Toggle.h"

// The room lamp. The player's switch shows or hides the lit lamp through the scene's wiring of
// the toggle's change event; what the game remembers in "LampOn" (1 on, 0 off) is whether
// the lit lamp is shown. The pet reads the switch when it catches up for the time away: a lit
// lamp keeps it awake, a dark room lets it rest.
//
// The scene builds the lit lamp hidden: restoring "LampOn" 1 switches the toggle on, whose
// change event shows it.
class LightController : public engine::Behaviour<LightController> {
 public:
  static inline engine::Handle<LightController> instance;

  engine::Handle<engine::PointLight2D> lamp;
  // The lit lamp; shown while the lamp is on.
  engine::Handle<engine::SceneObject> lampObj;
  engine::Handle<engine::Toggle> toggleLight;

  // Restores the lamp from "LampOn".
  void Awake() override;
  // Remembers the lit lamp's state in "LampOn" in the frame it changes.
  void Update() override;

 private:
  void Remember(bool on);
};
