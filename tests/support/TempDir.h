#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::testing {

// A fresh folder of this test's own under the temporary folder, removed with everything in it
// afterwards. Never a fixed name: several builds' test runs share the machine at once.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "petgame-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    path_ = made ? made : "";
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace engine::testing
