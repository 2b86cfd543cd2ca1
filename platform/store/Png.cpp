/*
 * Converts between RGBA pixels in memory and PNG files with libpng's simplified interface. Write
 * encodes the whole picture in memory before handing the bytes to Files::WriteWhole; Read has
 * libpng decode the file into one packed buffer.
 */
#include "platform/store/Png.h"

#include <png.h>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace engine {

bool Png::Write(const std::string& path, int width, int height, const uint8_t* rgba,
                size_t rowBytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // libpng counts a row in components: bytes, for 8-bit RGBA.
  const auto stride = static_cast<png_int_32>(rowBytes);
  // Set by the measuring call, then passed to the encoding call as the buffer's capacity.
  png_alloc_size_t size = 0;
  std::string bytes;
  // The first call measures, the second encodes into the bytes.
  if (width > 0 && height > 0 &&
      png_image_write_to_memory(&image, nullptr, &size, 0, rgba, stride, nullptr)) {
    bytes.resize(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba, stride, nullptr)) {
      bytes.clear();
    }
    bytes.resize(size);
  }
  if (bytes.empty()) {
    Log::Error("png: cannot encode " + path + ": " +
               (image.warning_or_error ? image.message : "the picture is empty"));
    png_image_free(&image);
    return false;
  }
  return Files::WriteWhole(path, bytes);
}

std::optional<PngPicture> Png::Read(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  PngPicture picture;
  if (png_image_begin_read_from_file(&image, path.c_str())) {
    // Set between the begin and finish calls, this asks libpng to convert to RGBA. It must also
    // precede PNG_IMAGE_SIZE, which depends on it: 2 by 3 pixels take 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding.
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return picture;
  }
  Log::Error("png: cannot read " + path + ": " + image.message);
  png_image_free(&image);
  return std::nullopt;
}

}  // namespace engine
