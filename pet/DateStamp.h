#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/LocalDateTime.h"

// The one text form of the pet's stored times: the save stamp "then" and the dates "birth" and
// "sick" (those at 00:00:00). Month/day/year hour:minute:second, each number in decimal without
// leading zeros, the hour 0..23: "12/22/2026 8:5:0".

std::string FormatStamp(const engine::LocalDateTime& time);
// Reads the form back (leading zeros are accepted); empty for any other text and for a moment
// that does not exist (13/1/2026, 2/30/2026, 24:0:0).
std::optional<engine::LocalDateTime> ParseStamp(std::string_view text);
// The same day at 00:00:00.
engine::LocalDateTime Midnight(const engine::LocalDateTime& time);
// Whole days from `from` to `to`, truncated toward zero (negative when `to` is earlier).
int WholeDaysBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to);
