/*
 * Writes the line once, at start; a dead handle skips it.
 */
#include "shell/BestScoreLine.h"

#include "platform/store/Prefs.h"

void BestScoreLine::Start() {
  if (engine::Text* label = line.get()) {
    label->text = lead + "Best " + std::to_string(engine::Prefs::GetInt(key));
  }
}
