#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A picture in 8-bit RGBA, straight alpha, rows top first and `width * 4` bytes each.
struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// PNG files through libpng: screenshots, icons, and tests reading them back.
class Png {
 public:
  // Encodes `rgba` (rows of `rowBytes` bytes) and writes it whole (Files::WriteWhole), so a
  // failure leaves what was there. False, with one log line, when it cannot be encoded
  // ("png: cannot encode PATH: ...") or written (Files' line).
  static bool Write(const std::string& path, int width, int height, const uint8_t* rgba,
                    size_t rowBytes);
  // The picture at `path` in RGBA whatever its own format; nullopt, with one log line
  // ("png: cannot read PATH: ..."), when it is missing or not a PNG.
  static std::optional<PngPicture> Read(const std::string& path);
};

}  // namespace engine
