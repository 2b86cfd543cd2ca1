/*
 * Runs the floating line and the control's shake as two routines side by side. Refuse and Gave
 * both go through Show, which ends whatever the last line left running, takes its starting place
 * from the selected control and starts the new motion. The unfaded colours and the shaken
 * control's resting place are kept as members, so each frame works from fixed values and the
 * control can be put back.
 */
#include "pet/FloatingNote.h"

#include <array>

#include "platform/core/Time.h"
#include "platform/view/CanvasSize.h"
#include "platform/view/EventSystem.h"
#include "platform/view/RectTransform.h"

namespace {

// Sideways swings of the shake, canvas pixels, one every kShakeSeconds / count.
constexpr std::array<float, 6> kSwingsPx{16.0f, -16.0f, 11.0f, -11.0f, 5.0f, 0.0f};
// Where the line starts: this far above the control's top edge.
constexpr float kAboveControlPx = 50.0f;

}  // namespace

void FloatingNote::Awake() { instance = self(); }

void FloatingNote::Start() {
  // Kept before any fading: Fade multiplies this alpha, and starting from the panel's current
  // colour would compound the fade frame by frame.
  if (engine::Image* panel = backing.get()) backingColor_ = panel->color;
  if (engine::SceneObject* moving = Moving()) moving->SetActive(false);
}

engine::SceneObject* FloatingNote::Moving() const {
  if (engine::Image* panel = backing.get()) return &panel->gameObject();
  if (engine::Text* label = line.get()) return &label->gameObject();
  return nullptr;
}

void FloatingNote::Fade(float alpha) {
  if (engine::Text* label = line.get()) label->color = {ink_.r, ink_.g, ink_.b, ink_.a * alpha};
  if (engine::Image* panel = backing.get()) {
    panel->color = {backingColor_.r, backingColor_.g, backingColor_.b, backingColor_.a * alpha};
  }
}

// A control caught in mid-swing is put back when the note is disabled.
void FloatingNote::OnDisable() { StopShaking(); }

void FloatingNote::Refuse(const std::string& text) {
  if (FloatingNote* note = instance.get()) note->Show(text, note->refusalInk, true);
}

void FloatingNote::Gave(const std::string& text, const std::string& emoji) {
  FloatingNote* note = instance.get();
  if (!note) return;
  // Show hides the picture, so it has to run before the picture is set.
  note->Show(text, note->giftInk, false);
  if (engine::Image* image = note->picture.get()) {
    image->sprite = engine::Sprite{.name = "gift", .emoji = emoji};
    image->gameObject().SetActive(!emoji.empty());
  }
}

void FloatingNote::Show(const std::string& text, engine::Color ink, bool shake) {
  engine::Text* label = line.get();
  if (!label) return;
  StopAllRoutines();
  // Puts the control back before its place is read below; otherwise a second tap in mid-swing
  // would take a place 16 px off as the resting one.
  StopShaking();
  // The middle of the canvas serves when no control with a rectangle is selected; there is then no
  // shake either.
  engine::Vec2 from{engine::kCanvasWidth / 2.0f, engine::kCanvasHeight / 2.0f};
  engine::SceneObject* tapped = engine::EventSystem::currentSelected().get();
  const engine::RectTransform* rect =
      tapped ? tapped->GetComponent<engine::RectTransform>() : nullptr;
  if (rect) from = {rect->rect().center().x, rect->rect().y - kAboveControlPx};
  label->text = text;
  ink_ = ink;
  if (engine::Image* image = picture.get()) image->gameObject().SetActive(false);
  Fade(1.0f);
  // Not null here, since the label was found above.
  Moving()->SetActive(true);
  StartRoutine(FloatCo(from));
  if (shake && rect) {
    shaken_ = tapped->handle();
    restAt_ = tapped->transform().localPosition();
    StartRoutine(ShakeCo());
  }
}

engine::Routine FloatingNote::FloatCo(engine::Vec2 from) {
  for (float t = 0.0f; t < kSeconds; t += engine::Time::delta()) {
    engine::SceneObject* moving = Moving();
    if (!moving) co_return;
    const float done = t / kSeconds;
    moving->transform().SetLocalPosition({from.x, from.y - kRisePx * done});
    // Both branches give 1 at two thirds, so the fade starts without a jump; at 0.75 the alpha is
    // 0.25 * 3 = 0.75.
    Fade(done < 2.0f / 3.0f ? 1.0f : (1.0f - done) * 3.0f);
    co_await engine::NextFrame();
  }
  Fade(1.0f);
  if (engine::SceneObject* moving = Moving()) moving->SetActive(false);
}

engine::Routine FloatingNote::ShakeCo() {
  for (float swing : kSwingsPx) {
    if (engine::SceneObject* control = shaken_.get()) {
      control->transform().SetLocalPosition({restAt_.x + swing, restAt_.y});
    }
    // Six swings share 0.3 s, 0.05 s each.
    co_await engine::Wait(kShakeSeconds / kSwingsPx.size());
  }
  StopShaking();
}

// Clearing the handle makes a repeated call do nothing.
void FloatingNote::StopShaking() {
  if (engine::SceneObject* control = shaken_.get()) control->transform().SetLocalPosition(restAt_);
  shaken_.reset();
}
