/*
 * Drives Png::Write and Png::Read against real files in a temporary folder, with Files planting
 * and checking the raw bytes. One test follows pixels from a padded buffer to disk and back; the
 * other two feed in broken files and impossible writes. Each failing case has its own LogGuard, so
 * its error count starts from zero.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/Files.h"
#include "platform/store/Png.h"
#include "tests/platform/store/LogGuard.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::LogGuard;
using testing::TempDir;

// Rows padded past their pixels, as an SDL surface's may be; translucent pixels must come back
// with their colour and alpha untouched.
TEST(Png, WrittenPixelsReadBackExactlyWithoutTheRowPadding) {
  TempDir dir;
  const std::string file = dir / "icon.png";
  constexpr int kWidth = 3, kHeight = 2;
  constexpr size_t kPitch = 16;
  // A 16-byte row holds 3 * 4 = 12 bytes of pixels and 4 of padding. If the padding leaked into
  // the picture, 0xEE bytes would turn up in the comparison.
  std::vector<uint8_t> rows(kPitch * kHeight, 0xEE);
  std::vector<uint8_t> expected;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Alpha comes out as 255, 128 or 255 - 200 * 1 = 55, so the picture mixes opaque and
      // translucent pixels.
      const uint8_t pixel[4] = {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(90 * y), 200,
                                static_cast<uint8_t>(x == 1 ? 128 : 255 - 200 * y)};
      std::copy(pixel, pixel + 4, rows.begin() + y * kPitch + x * 4);
      expected.insert(expected.end(), pixel, pixel + 4);
    }
  }
  // The target exists beforehand, so the write has to replace a file and not merely create one.
  ASSERT_TRUE(Files::WriteWhole(file, "an older picture"));
  ASSERT_TRUE(Png::Write(file, kWidth, kHeight, rows.data(), kPitch));

  const std::optional<PngPicture> read = Png::Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, kWidth);
  EXPECT_EQ(read->height, kHeight);
  EXPECT_EQ(read->rgba, expected);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "a temporary file was left beside the picture";
}

TEST(Png, FilesThatAreNotWholePicturesAreRefusedWithOneLine) {
  TempDir dir;
  const uint8_t pixels[2 * 2 * 4] = {};
  ASSERT_TRUE(Png::Write(dir / "whole.png", 2, 2, pixels, 8));
  const std::string whole = *Files::ReadAll(dir / "whole.png");
  ASSERT_TRUE(Files::WriteWhole(dir / "half.png", whole.substr(0, whole.size() / 2)));
  ASSERT_TRUE(Files::WriteWhole(dir / "text.png", "not a picture at all"));

  for (const char* name : {"missing.png", "half.png", "text.png"}) {
    SCOPED_TRACE(name);
    LogGuard guard;
    EXPECT_EQ(Png::Read(dir / name), std::nullopt);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("png: cannot read", LogLevel::Error));
  }
}

TEST(Png, AWriteThatCannotBeMadeKeepsTheOldFileWithOneLine) {
  TempDir dir;
  const uint8_t pixels[4] = {1, 2, 3, 4};
  ASSERT_TRUE(Files::WriteWhole(dir / "kept.png", "old"));
  struct Case {
    const char* what;
    std::string path;
    int width;
    size_t rowBytes;
    const char* line;
  };
  // A row of one pixel needs 4 bytes, so 3 are refused at encoding like a width of 0. The missing
  // folder has good pixels and fails only when the file is written, hence its different line.
  for (const Case& c : {Case{"no pixels", dir / "kept.png", 0, 4, "png: cannot encode"},
                        Case{"rows too short", dir / "kept.png", 1, 3, "png: cannot encode"},
                        Case{"no folder", dir / "none/shot.png", 1, 4, "files: could not write"}}) {
    SCOPED_TRACE(c.what);
    LogGuard guard;
    EXPECT_FALSE(Png::Write(c.path, c.width, 1, pixels, c.rowBytes));
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains(c.line, LogLevel::Error));
  }
  EXPECT_EQ(Files::ReadAll(dir / "kept.png"), "old");
}

}  // namespace
}  // namespace engine
