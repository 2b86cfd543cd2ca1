/*
 * Checks how log entries become lines in a file, how a full or oversized file is moved aside to
 * one older file, and how damaged text is kept readable. Each LogFile lives in an inner block, so
 * it is destroyed before the test reads the files back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/Utf8.h"
#include "platform/store/Files.h"
#include "platform/store/LogFile.h"
#include "tests/platform/store/LogGuard.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::LogGuard;
using testing::TempDir;

TEST(LogFile, WritesOneLinePerEntryWithItsLevel) {
  TempDir dir;
  {
    LogFile file(dir / "log.txt");
    file.Write({LogLevel::Info, "petshop scene"});
    // The line break inside the entry becomes a space, which keeps one entry to one line and
    // leaves two spaces before "Pizza".
    file.Write({LogLevel::Error, "item não encontrado: \nPizza"});
  }
  EXPECT_EQ(Files::ReadAll(dir / "log.txt"),
            "info: petshop scene\nerror: item não encontrado:  Pizza\n");
}

TEST(LogFile, PastAMegabyteTheFileMovesAsideWholeAndNoLineIsLost) {
  TempDir dir;
  // With the level, a number of one to five digits and the line break, each line takes 107 to 111
  // bytes.
  const std::string filler(99, 'x');
  int written = 0;
  {
    LogFile file(dir / "log.txt");
    // About 1.3 MB: one move aside.
    while (written < 12000) file.Write({LogLevel::Info, std::to_string(written++) + filler});
  }
  EXPECT_LE(static_cast<int64_t>(std::filesystem::file_size(dir / "log.txt")), LogFile::kMaxBytes);
  EXPECT_LE(static_cast<int64_t>(std::filesystem::file_size(dir / "log.1.txt")),
            LogFile::kMaxBytes);
  // The two files, older first, hold every line once and in order.
  const std::string both =
      Files::ReadAll(dir / "log.1.txt").value_or("") + Files::ReadAll(dir / "log.txt").value_or("");
  std::string expected;
  for (int i = 0; i < written; ++i) expected += "info: " + std::to_string(i) + filler + "\n";
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two texts of over a megabyte each.
  EXPECT_TRUE(both == expected);
}

TEST(LogFile, AnOversizedLogFoundAtOpenIsMovedAsideUnread) {
  struct Case {
    const char* name;
    // Needs 64 bits, as four gigabytes is more than a 32-bit int can hold.
    int64_t size;
    bool lineBreaks;
  };
  // A log whose second half has no line break, and one far larger than memory (a sparse file,
  // so the test costs no disk).
  for (const Case& c : {Case{"no line breaks late", 3 << 20, false},
                        Case{"four gigabytes", int64_t{4} << 30, true}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    {
      std::FILE* old = std::fopen((dir / "log.txt").c_str(), "wb");
      ASSERT_TRUE(old);
      std::fputs(c.lineBreaks ? "info: old\n" : "info: old", old);
      std::fclose(old);
      // Growing the file this way fills the rest with zero bytes, so no line break follows the
      // first few characters.
      std::filesystem::resize_file(dir / "log.txt", static_cast<uintmax_t>(c.size));
      LogFile file(dir / "log.txt");
      file.Write({LogLevel::Error, "the new line"});
    }
    EXPECT_EQ(Files::ReadAll(dir / "log.txt"), "error: the new line\n");
    // The unchanged size shows that the old file was moved whole, not trimmed.
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(dir / "log.1.txt")), c.size);
  }
}

TEST(LogFile, LinesQuotingDamagedBytesStayUtf8) {
  LogGuard guard;
  TempDir dir;
  {
    LogFile file(dir / "log.txt");
    Log::SetSink(&file);
    // The literal is split because a hex escape takes every hex digit after it, and the "caf" that
    // follows would be read as part of \xFE. The bytes E2 82 begin a three-byte character that is
    // cut short, so they are escaped, while the complete é stays.
    Log::Error(
        "store: unknown kind \"\xFF\xFE"
        "caf\xC3\xA9\xE2\x82\" in \"_name\"");
    // The log holds a pointer to the file, so it must let go before the block ends and destroys
    // it.
    Log::SetSink(nullptr);
  }
  const std::string escaped = "store: unknown kind \"\\xFF\\xFEcafé\\xE2\\x82\" in \"_name\"";
  EXPECT_EQ(Log::Lines().back().text, escaped);
  EXPECT_EQ(Files::ReadAll(dir / "log.txt"), "error: " + escaped + "\n");
  // A backslash already in the text is not doubled, and valid characters of any length pass
  // unchanged.
  EXPECT_EQ(Utf8Escape("plain \\x41 ünïcödé 🐶"), "plain \\x41 ünïcödé 🐶");
}

TEST(LogFile, TheOlderFileSitsBesideIt) {
  EXPECT_EQ(LogFile::OlderPath("/data/log.txt"), "/data/log.1.txt");
  // The dot in the folder's name must not be taken for the start of the file's extension.
  EXPECT_EQ(LogFile::OlderPath("/data.d/log"), "/data.d/log.1");
}

}  // namespace
}  // namespace engine
