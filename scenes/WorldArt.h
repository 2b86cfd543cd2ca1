#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/World.h"
#include "platform/view/Color.h"
#include "platform/view/Sprite.h"
#include "platform/view/SpriteRenderer.h"

// Pictures in the world for scene builders: an emoji or a filled shape on an object of its own.
// World units; a higher order draws on top.
namespace art {

// `name` is the picture's identity (empty: the object it is put on names it, see AddPicture).
engine::Sprite Emoji(const char* emoji, std::string name = "");
engine::Sprite Shape(engine::SpriteShape shape, engine::Color tint, std::string name = "");

// Draws `sprite` on an object that already exists (a template, a piece, a tile).
engine::SpriteRenderer& AddLook(engine::SceneObject& o, engine::Sprite sprite, engine::Vec2 size,
                                int order);

// An object `name` at `at` (local to `parent`, or in the world when there is none) drawing
// `sprite`, which takes the object's name.
engine::SpriteRenderer& AddPicture(engine::World& w, engine::SceneObject* parent, std::string name,
                                   engine::Sprite sprite, engine::Vec2 at, engine::Vec2 size,
                                   int order);

}  // namespace art
