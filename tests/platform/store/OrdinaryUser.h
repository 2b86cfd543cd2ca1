#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace engine::testing {

// While alive, this thread's file access is checked as an ordinary user's, so a folder without
// write permission refuses writes even when the tests run as root (as CI does).
class OrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;
  static constexpr gid_t kNoGroup = 65534;
  OrdinaryUser() : previous_(::geteuid()) {
    if (previous_ != 0) return;
    ::setfsgid(kNoGroup);
    ::setfsuid(kNobody);
  }
  ~OrdinaryUser() {
    if (previous_ != 0) return;
    ::setfsuid(0);
    ::setfsgid(0);
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

 private:
  uid_t previous_;
};

}  // namespace engine::testing
