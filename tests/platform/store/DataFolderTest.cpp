#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/store/DataFolder.h"
#include "tests/platform/store/OrdinaryUser.h"
#include "tests/platform/store/TempDir.h"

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

}  // namespace
}  // namespace engine
