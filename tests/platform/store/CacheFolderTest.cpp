/*
 * Checks the stamps that tell whether a file has changed. FileStamp moves with the file's time,
 * while FontStamp follows a font's table records and length, so rewriting the same font keeps its
 * stamp. The fonts are built by hand from a few bytes, and whatever lacks a complete set of table
 * records must get its FileStamp instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/store/CacheFolder.h"
#include "platform/store/Files.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::TempDir;

// A font's opening bytes: the offset table and one record per table (tag, checksum, place,
// length), with `checksum` as the first table's checksum.
std::string FontDirectory(int tables, char checksum) {
  // A braced list keeps the zero bytes, where a plain literal would end at the first. These 12
  // bytes plus 16 per table put the trailing text of a two-table font at offset 44.
  std::string bytes = {0, 1, 0, 0, 0, static_cast<char>(tables), 0, 16, 0, 0, 0, 0};
  for (int i = 0; i < tables; ++i) {
    bytes += std::string("tab") + static_cast<char>('a' + i);
    bytes += std::string{0, 0, 0, i == 0 ? checksum : 'c'};
    bytes += std::string{0, 0, 1, static_cast<char>(i)};
    bytes += std::string{0, 0, 0, 4};
  }
  return bytes + "glyf data";
}

void Touch(const std::string& path, int secondsLater) {
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::seconds(secondsLater));
}

TEST(FontStamp, KeepsToTheFontsContentsNotItsFilesTimes) {
  TempDir dir;
  const std::string font = dir / "face.ttf";
  ASSERT_TRUE(Files::WriteWhole(font, FontDirectory(2, 'a')));
  const std::string stamp = FontStamp(font);
  const std::string fileStamp = FileStamp(font);

  ASSERT_TRUE(Files::WriteWhole(font, FontDirectory(2, 'a')));
  // Moving the time a full minute makes it differ even where the file system keeps coarse times.
  Touch(font, 60);
  EXPECT_NE(FileStamp(font), fileStamp);
  EXPECT_EQ(FontStamp(font), stamp) << "the same font written again";

  ASSERT_TRUE(Files::WriteWhole(font, FontDirectory(2, 'b')));
  EXPECT_NE(FontStamp(font), stamp) << "a table changed";
  ASSERT_TRUE(Files::WriteWhole(font, FontDirectory(2, 'a') + "more"));
  EXPECT_NE(FontStamp(font), stamp) << "the file grew";
}

TEST(FontStamp, WhatIsNotAFontIsStampedAsAnyFile) {
  TempDir dir;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"text", "not a font at all"},
      {"short", std::string(5, '\0')},
      {"its tables cut off", FontDirectory(3, 'a').substr(0, 12 + 16)},
      {"no tables", FontDirectory(0, 'a')},
  };
  // In the cut-off case the header announces 3 tables, but its 28 bytes hold only one record.
  for (const auto& c : cases) {
    const std::string path = dir / "file";
    ASSERT_TRUE(Files::WriteWhole(path, c.bytes));
    EXPECT_EQ(FontStamp(path), FileStamp(path)) << c.what;
  }
  // A missing file still gets a stamp, its bare path.
  EXPECT_EQ(FontStamp(dir / "missing.ttf"), dir / "missing.ttf");
}

}  // namespace
}  // namespace engine
