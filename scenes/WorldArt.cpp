#include "scenes/WorldArt.h"

#include <utility>

namespace art {

engine::Sprite Emoji(const char* emoji) {
  return engine::Sprite{"", emoji, engine::SpriteShape::None, engine::Color::kWhite};
}

engine::Sprite Shape(engine::SpriteShape shape, engine::Color tint) {
  return engine::Sprite{"", "", shape, tint};
}

engine::SpriteRenderer& AddPicture(engine::World& w, engine::SceneObject* parent, std::string name,
                                   engine::Sprite sprite, engine::Vec2 at, engine::Vec2 size,
                                   int order) {
  engine::SceneObject& o = w.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  auto* sr = o.AddComponent<engine::SpriteRenderer>();
  sprite.name = std::move(name);
  sr->sprite = std::move(sprite);
  sr->size = size;
  sr->sortingOrder = order;
  return *sr;
}

}  // namespace art
