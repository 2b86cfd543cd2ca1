/*
 * Runs the whole-file helpers on real files in a temporary folder. Each test looks at what is on
 * disk afterwards as well as at the returned value, since a failed write must leave the old
 * contents and no stray temporary file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/store/Files.h"
#include "tests/platform/store/LogGuard.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::LogGuard;
using testing::TempDir;

// Counts the direct entries, folders included, without going into them. A leftover temporary file
// would therefore raise the 1 expected below to 2.
int FilesIn(const std::string& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(Files, WriteWholeReplacesTheFileAndLeavesNoTemporaryBehind) {
  TempDir dir;
  const std::string file = dir / "newsave.json";
  EXPECT_FALSE(Files::Exists(file));
  // A missing file reads as no value, which differs from an empty file's empty string.
  EXPECT_EQ(Files::ReadAll(file), std::nullopt);

  ASSERT_TRUE(Files::WriteWhole(file, "old"));
  ::chmod(file.c_str(), 0600);
  // The length 10 is given because the text holds a zero byte; without it the string would end
  // after "new".
  ASSERT_TRUE(Files::WriteWhole(file, std::string("new\0bytes\n", 10)));

  EXPECT_EQ(Files::ReadAll(file), std::string("new\0bytes\n", 10));
  EXPECT_EQ(FilesIn(dir.path()), 1);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The permissions set between the two writes must survive the replacement. The mask drops the
  // bits for the file's type.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A folder in the file's place makes the final rename fail, for root too: what was there
// stays, and the temporary file is cleaned up.
TEST(Files, AFailedWriteKeepsWhatWasThereAndSaysSo) {
  LogGuard log;
  TempDir dir;
  const std::string file = dir / "newsave.json";
  std::filesystem::create_directories(file + "/inside");

  EXPECT_FALSE(Files::WriteWhole(file, "new"));
  EXPECT_TRUE(std::filesystem::is_directory(file + "/inside"));
  EXPECT_EQ(FilesIn(dir.path()), 1);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Log::Contains("files: could not write", LogLevel::Error));
}

TEST(Files, AWriteIntoAMissingFolderFailsWithOneLine) {
  LogGuard log;
  TempDir dir;
  EXPECT_FALSE(Files::WriteWhole(dir / "missing/newsave.json", "x"));
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST(Files, MoveAsideReplacesAnOlderCopy) {
  TempDir dir;
  ASSERT_TRUE(Files::WriteWhole(dir / "newsave.json", "broken"));
  ASSERT_TRUE(Files::WriteWhole(dir / "newsave.json.unreadable", "older"));
  ASSERT_TRUE(Files::MoveAside(dir / "newsave.json", dir / "newsave.json.unreadable"));
  EXPECT_FALSE(Files::Exists(dir / "newsave.json"));
  EXPECT_EQ(Files::ReadAll(dir / "newsave.json.unreadable"), "broken");
  std::string whyNot;
  // A missing source fails and fills in the reason; the call above shows that the reason is
  // optional.
  EXPECT_FALSE(Files::MoveAside(dir / "gone", dir / "elsewhere", &whyNot));
  EXPECT_FALSE(whyNot.empty());
}

}  // namespace
}  // namespace engine
