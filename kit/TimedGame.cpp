/*
 * Calls the held readers; until one is set, answers none or false.
 */
#include "kit/TimedGame.h"

std::optional<int> TimedGame::Score() { return score_ ? score_() : std::nullopt; }

bool TimedGame::TimeIsUp() { return timeUp_ && timeUp_(); }
