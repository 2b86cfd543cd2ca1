#include "scenes/PlayingPetKit.h"

#include "platform/store/Prefs.h"
#include "platform/view/Animator.h"
#include "platform/view/SpriteRenderer.h"
#include "scenes/AnimalKit.h"
#include "scenes/WorldArt.h"

namespace {

const char* const kBallEmoji = "\xE2\x9A\xBD";      // ⚽
const char* const kYarnEmoji = "\xF0\x9F\xA7\xB6";  // 🧶

// Every picture of `o` and below it, shown or not (the animals not adopted wait hidden).
void MarkDecoration(engine::SceneObject& o) {
  for (const auto& component : o.components()) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(component.get()))
      sprite->decoration = true;
  }
  for (engine::SceneObject* child : o.transform().children()) MarkDecoration(*child);
}

// The hop only decorates the game, so its pictures ask the loop for the decoration rate.
void Hop(engine::SceneObject& o, float height, float seconds) {
  o.AddComponent<engine::Animator>()->AddMotion(
      {.parameter = "", .kind = engine::MotionKind::Hop, .amplitude = height, .period = seconds});
  MarkDecoration(o);
}

}  // namespace

PetLife AddPlayingPet(engine::World& w, const PlayingPetDef& def) {
  const PetLife life = AddPetLife(w, {.position = def.petAt, .shown = false});
  AddAdoptedAnimal(w, life.pet, nullptr, def.petSide);
  Hop(life.pet, def.petHop, def.hopSeconds);

  const bool petKind = engine::Prefs::HasKey("PetSelected");
  engine::SpriteRenderer& toy =
      art::AddPicture(w, nullptr, "toy", art::Emoji(petKind ? kBallEmoji : kYarnEmoji), def.toyAt,
                      {def.toySide, def.toySide}, def.toyOrder);
  Hop(toy.gameObject(), def.toyHop, def.hopSeconds);
  return life;
}
