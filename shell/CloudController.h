#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"

// A cloud that drifts right across the background, very slowly (kDriftPerSecond world units a
// second), and starts over from where it first stood once it reaches the end marker's x.
//
// One cloud lives for the whole run: the first one made keeps itself and its end marker across
// scene loads; a cloud in a scene loaded later hides and removes itself at once, so the living
// one drifts on without a jump. The newcomer's marker is not kept: it goes with its scene
// rather than piling up across loads. Placed by AddCloud in scenes/ShellExtrasKit.h.
class CloudController : public engine::Behaviour<CloudController> {
 public:
  static constexpr float kDriftPerSecond = 0.005f;

  // Where the cloud starts over; set by the scene.
  engine::Handle<engine::SceneObject> endPosition;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static inline engine::Handle<CloudController> instance;

  engine::Vec2 startPosition;
};
