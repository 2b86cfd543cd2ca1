#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/Files.h"
#include "platform/store/LogFile.h"
#include "tests/platform/store/TempDir.h"

namespace engine {
namespace {

using testing::TempDir;

TEST(LogFile, WritesOneLinePerEntryWithItsLevel) {
  TempDir dir;
  {
    LogFile file(dir / "log.txt");
    file.Write({LogLevel::Info, "petshop scene"});
    file.Write({LogLevel::Error, "item não encontrado: \nPizza"});
  }
  EXPECT_EQ(Files::ReadAll(dir / "log.txt"),
            "info: petshop scene\nerror: item não encontrado:  Pizza\n");
}

TEST(LogFile, DropsTheOlderHalfPastAMegabyteAtALineBoundary) {
  TempDir dir;
  LogFile file(dir / "log.txt");
  const std::string filler(99, 'x');
  int written = 0;
  while (std::filesystem::exists(dir / "log.txt") &&
         static_cast<int64_t>(std::filesystem::file_size(dir / "log.txt")) <=
             LogFile::kMaxBytes / 2 * 3 &&
         written < 40000) {
    file.Write({LogLevel::Info, std::to_string(written++) + filler});
  }
  const auto size = static_cast<int64_t>(std::filesystem::file_size(dir / "log.txt"));
  EXPECT_LE(size, LogFile::kMaxBytes + 200);
  const std::string text = *Files::ReadAll(dir / "log.txt");
  // The newest line is kept whole, the file starts on a line, and the oldest are gone.
  EXPECT_EQ(text.rfind("info: " + std::to_string(written - 1) + filler + "\n"),
            text.size() - filler.size() - 7 - std::to_string(written - 1).size());
  EXPECT_EQ(text.rfind("info: ", 0), 0u);
  EXPECT_EQ(text.find("info: 0" + filler), std::string::npos);
}

}  // namespace
}  // namespace engine
