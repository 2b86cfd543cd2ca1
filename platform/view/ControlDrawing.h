#pragma once

#include "platform/view/Color.h"
#include "platform/view/Rect.h"

namespace engine {

class Button;
class DrawList;
class Image;
class InputField;
class PictureSource;
class RectTransform;
class SceneObject;
class Text;
class Toggle;

// The components of an object that the drawing reads, each the first of its kind there, found
// in one pass over the object's components: the drawing reads every control every frame, and
// looking each kind up on its own walked the components once a kind.
struct ControlParts {
  const RectTransform* rect = nullptr;
  const Image* image = nullptr;
  const Text* text = nullptr;
  const Button* button = nullptr;
  const Toggle* toggle = nullptr;
  const InputField* field = nullptr;

  static ControlParts Of(const SceneObject& object);
};

// How a control shows its state. A control's look also applies to what is drawn on the
// objects under it (a button's label), unless one of them is a control with a look of its own.
enum class ControlLook : unsigned char {
  Normal,
  // Held down under the pointer: a shade darker.
  Pressed,
  // Not interactable: drawn towards grey and a little see-through.
  Disabled,
  // Tappable, but the player lacks what it would spend: muted towards a dusty rose.
  CannotAfford,
};

// The look of the control on `object` (Button, Toggle or InputField), whose `parts` these are;
// `inherited` when it has none, the look of the control above it.
ControlLook LookOf(const ControlParts& parts, const SceneObject& object, ControlLook inherited);
// `color` as a control in `look` shows it.
Color InLook(Color color, ControlLook look);

// One function per kind of control: each adds the control's items to `list` at `rect`
// (canvas pixels, its RectTransform's).
void DrawImage(const Image& image, const Rect& rect, ControlLook look, PictureSource& pictures,
               DrawList& list);
void DrawToggle(const Toggle& toggle, const Rect& rect, ControlLook look, DrawList& list);
// The field's own frame is drawn only when its object has no Image to stand for it.
void DrawInputField(const InputField& field, const Rect& rect, bool ownFrame, ControlLook look,
                    PictureSource& pictures, DrawList& list);
void DrawText(const Text& text, const Rect& rect, ControlLook look, PictureSource& pictures,
              DrawList& list);

}  // namespace engine
