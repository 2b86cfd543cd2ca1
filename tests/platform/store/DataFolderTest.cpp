#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "tests/platform/store/OrdinaryUser.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::OrdinaryUser;
using testing::TempDir;

// What another process holding the folder looks like from here: a lock on a descriptor of
// its own.
class ForeignLock {
 public:
  explicit ForeignLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~ForeignLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

TEST(DataFolder, AClaimLocksTheFolderForThisProcessOnly) {
  TempDir dir;
  const std::string folder = dir / "data";
  std::string whyNot;
  ASSERT_EQ(DataFolder::Claim(folder, &whyNot), DataFolder::Access::Writable) << whyNot;
  // Claimed again (a restart, a second world in this process), by any spelling of the path.
  EXPECT_EQ(DataFolder::Claim(folder + "/../data", &whyNot), DataFolder::Access::Writable);
  // Anyone else is refused until this process ends.
  EXPECT_FALSE(ForeignLock(folder).locked());
}

TEST(DataFolder, AFolderAnotherProcessHoldsIsInUse) {
  TempDir dir;
  const std::string folder = dir / "data";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const ForeignLock other(folder);
  ASSERT_TRUE(other.locked());
  std::string whyNot;
  EXPECT_EQ(DataFolder::Claim(folder, &whyNot), DataFolder::Access::InUse);
  EXPECT_EQ(whyNot, "another copy of the game is using " + folder);
}

TEST(DataFolder, AFolderWithoutWritePermissionIsReadOnlyAndStillLocked) {
  TempDir dir;
  const std::string folder = dir / "data";
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(folder.c_str(), 0555), 0);
  const OrdinaryUser user;
  std::string whyNot;
  EXPECT_EQ(DataFolder::Claim(folder, &whyNot), DataFolder::Access::ReadOnly);
  EXPECT_FALSE(ForeignLock(folder).locked());
}

// The save an earlier version kept in "petgame/petgame" comes up into "petgame" once, the
// store's journal with it, and a save already in the new place is never overwritten.
TEST(DataFolder, AnOldSaveIsMovedInOnceAndNeverOverANewOne) {
  TempDir dir;
  const std::string folder = dir.path();
  const std::string old = dir / "petgame";
  std::filesystem::create_directories(old);
  for (const char* name : {"prefs.db", "prefs.db-wal", "newsave.json"}) {
    std::ofstream(old + "/" + name) << name;
  }
  ASSERT_EQ(DataFolder::Claim(folder, nullptr), DataFolder::Access::Writable);
  Log::SetEcho(false);
  Log::Clear();
  EXPECT_TRUE(DataFolder::MoveOldSaveIn(old, folder, "/prefs.db"));
  EXPECT_FALSE(Files::Exists(old));
  EXPECT_EQ(Files::ReadAll(folder + "/prefs.db-wal"), "prefs.db-wal");
  EXPECT_EQ(Files::ReadAll(folder + "/newsave.json"), "newsave.json");
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_TRUE(Log::Contains("was moved to", LogLevel::Info));

  // Later starts find the old place gone, or a save of their own: nothing moves.
  EXPECT_FALSE(DataFolder::MoveOldSaveIn(old, folder, "/prefs.db"));
  std::filesystem::create_directories(old);
  std::ofstream(old + "/prefs.db") << "stale";
  EXPECT_FALSE(DataFolder::MoveOldSaveIn(old, folder, "/prefs.db"));
  EXPECT_EQ(Files::ReadAll(folder + "/prefs.db"), "prefs.db");
  EXPECT_EQ(Log::Lines().size(), 1u);
  Log::SetEcho(true);
}

// Another copy of an earlier version still playing on the old place keeps it.
TEST(DataFolder, AnOldSaveInUseStaysWhereItIs) {
  TempDir dir;
  const std::string old = dir / "petgame";
  std::filesystem::create_directories(old);
  std::ofstream(old + "/prefs.db") << "old";
  ForeignLock other(old);
  ASSERT_TRUE(other.locked());
  Log::SetEcho(false);
  Log::Clear();
  EXPECT_FALSE(DataFolder::MoveOldSaveIn(old, dir.path(), "/prefs.db"));
  EXPECT_EQ(Files::ReadAll(old + "/prefs.db"), "old");
  EXPECT_EQ(Log::ErrorCount(), 1);
  Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
