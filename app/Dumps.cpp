/*
 * Builds the JSON documents of a script's dumps from the live state of the game. The scene dump
 * starts at the root objects and ObjectOf recurses through their children, so nesting in the
 * document follows the transform tree. The store, main camera, log and services are reached
 * through static calls, not parameters, so they must be those of the run being dumped.
 */
#include "app/Dumps.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/view/Camera.h"
#include "platform/view/Image.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"

namespace {

using engine::Json;

Json Pair(engine::Vec2 v) { return Json::Array().Push(double{v.x}).Push(double{v.y}); }

Json ObjectOf(const engine::SceneObject& o) {
  Json out = Json::Object();
  out.Set("name", o.name)
      .Set("tag", o.tag)
      .Set("layer", o.layer)
      .Set("shown", o.activeInHierarchy())
      .Set("position", Pair(o.transform().position()))
      .Set("scale", Pair(o.transform().localScale()));
  // A SpriteRenderer's sprite wins over an Image's. An Image without a sprite adds no "sprite"
  // key, though it still gets its "fill" below.
  if (const auto* sprite = o.GetComponent<engine::SpriteRenderer>()) {
    out.Set("sprite", sprite->sprite.name);
  } else if (const auto* image = o.GetComponent<engine::Image>(); image && image->sprite) {
    out.Set("sprite", image->sprite->name);
  }
  if (const auto* label = o.GetComponent<engine::Text>()) out.Set("text", label->text);
  if (const auto* image = o.GetComponent<engine::Image>()) {
    out.Set("fill", double{image->fillAmount()});
  }
  // A leaf gets no "children" key at all, so a reader must take a missing key as no children.
  if (o.transform().childCount() > 0) {
    Json children = Json::Array();
    for (const engine::SceneObject* child : o.transform().children()) {
      children.Push(ObjectOf(*child));
    }
    out.Set("children", std::move(children));
  }
  return out;
}

}  // namespace

std::string DescribePref(const engine::PreferencesStore::Entry& entry) {
  switch (entry.type) {
    case engine::PreferencesStore::Type::Int: return "int " + std::to_string(entry.intValue);
    case engine::PreferencesStore::Type::Float: return "float " + std::to_string(entry.floatValue);
    case engine::PreferencesStore::Type::Text: return "text \"" + entry.textValue + "\"";
  }
  // Reached only when the type holds a value outside the three cases above.
  return "";
}

Json DumpPrefs() {
  Json out = Json::Object();
  const engine::PreferencesStore* store = engine::PreferencesStore::Current();
  // With no current store the result is an empty object, the same as for a store without entries.
  if (!store) return out;
  for (const auto& e : store->Entries()) {
    Json value;
    switch (e.type) {
      case engine::PreferencesStore::Type::Int: value = Json(e.intValue); break;
      case engine::PreferencesStore::Type::Float: value = Json(double{e.floatValue}); break;
      case engine::PreferencesStore::Type::Text: value = Json(e.textValue); break;
    }
    out.Set(e.key, Json::Object()
                       .Set("type", engine::PreferencesStore::TypeName(e.type))
                       .Set("value", std::move(value)));
  }
  return out;
}

Json DumpScene(const engine::World& world) {
  Json camera = Json::Object();
  // With no main camera the "camera" value stays an empty object, so a reader cannot count on its
  // position and size.
  if (const engine::Camera* main = engine::Camera::main()) {
    camera.Set("position", Pair(main->transform().position()))
        .Set("size", double{main->orthographicSize});
  }
  Json objects = Json::Array();
  for (const auto& o : world.objects()) {
    // Objects with a parent are skipped because ObjectOf writes them under that parent; without
    // this test they would appear again at the top level. A template at the root is left out
    // together with everything below it.
    if (o->isTemplate() || o->transform().parent()) continue;
    objects.Push(ObjectOf(*o));
  }
  return Json::Object()
      .Set("scene", world.ActiveScene().name)
      .Set("camera", std::move(camera))
      .Set("objects", std::move(objects));
}

Json DumpLog() {
  Json out = Json::Array();
  for (const engine::LogLine& line : engine::Log::Lines()) {
    // A level other than Error is written as "info".
    out.Push(Json::Object()
                 .Set("level", line.level == engine::LogLevel::Error ? "error" : "info")
                 .Set("text", line.text));
  }
  return out;
}

Json DumpServices() { return engine::Services::Dump(); }
