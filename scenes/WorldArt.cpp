/*
 * Makes sprites and puts them on world objects: Emoji and Shape describe a picture, AddLook
 * attaches it to an object, and AddPicture creates the object first.
 */
#include "scenes/WorldArt.h"

#include <utility>

namespace art {

engine::Sprite Emoji(const char* emoji, std::string name) {
  return engine::Sprite{std::move(name), emoji, engine::SpriteShape::None, engine::Color::kWhite};
}

engine::Sprite Shape(engine::SpriteShape shape, engine::Color tint, std::string name) {
  return engine::Sprite{std::move(name), "", shape, tint};
}

engine::SpriteRenderer& AddLook(engine::SceneObject& o, engine::Sprite sprite, engine::Vec2 size,
                                int order) {
  auto* sr = o.AddComponent<engine::SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->size = size;
  sr->sortingOrder = order;
  return *sr;
}

engine::SpriteRenderer& AddPicture(engine::World& w, engine::SceneObject* parent, std::string name,
                                   engine::Sprite sprite, engine::Vec2 at, engine::Vec2 size,
                                   int order) {
  engine::SceneObject& o = w.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  // Replaces whatever name the sprite came with. The object was created from a copy of `name`, so
  // it can be moved here.
  sprite.name = std::move(name);
  return AddLook(o, std::move(sprite), size, order);
}

}  // namespace art
