#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Writes `width` x `height` pixels of 4 bytes each (red, green, blue, straight alpha; rows
// top to bottom) to `path` as a PNG. False, with one log line ("png: ..."), when it cannot.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace engine
