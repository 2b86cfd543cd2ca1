/*
 * Each frame, shows the note exactly while no child of the panel is itself active, an empty panel
 * included; an empty handle stops it.
 */
#include "shop/EmptyPantryNote.h"

#include <algorithm>

void EmptyPantryNote::Update() {
  const engine::SceneObject* rows = items.get();
  engine::SceneObject* shown = note.get();
  if (!rows || !shown) return;
  const auto& children = rows->transform().children();
  const bool empty = std::none_of(children.begin(), children.end(),
                                  [](const engine::SceneObject* row) { return row->activeSelf(); });
  if (shown->activeSelf() != empty) shown->SetActive(empty);
}
