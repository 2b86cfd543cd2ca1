#pragma once

#include "platform/core/Component.h"
#include "platform/view/Event.h"

namespace engine {

// A tappable control. Needs a RectTransform on its object (its tap area) and, to be seen,
// usually an Image and a child Text. A tap (press and release over it) invokes onClick.
class Button : public Behaviour<Button> {
 public:
  // False: taps pass it by (an Image on it still blocks them); the drawer greys it.
  bool interactable = true;
  // True: the player lacks what the tap would spend; the control still takes taps (so the
  // game can say why it refuses) and is drawn in the cannot-afford look.
  bool cannotAfford = false;
  Event<> onClick;
  // The scene's way back or out (a back button, a panel's close): Esc taps it when a tap
  // could reach it. Default false.
  bool isCancel = false;

  void OnEnable() override;
  void OnDisable() override;
  ~Button() override;
};

}  // namespace engine
