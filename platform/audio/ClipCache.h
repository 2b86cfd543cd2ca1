#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Effects' samples kept on disk between runs, in the user's cache folder, so that a later start
// reads them instead of synthesising them. One file per effect, named by a hash of what its
// samples are made from: the clip's name, the sample rate and the recipes (see the
// constructor), so a changed recipe makes new files. The samples are kept as they play, in 16
// bits. A file that is missing, short or of another length than it says is read as none, and
// the effect is made again.
// Only a cache: losing it costs time, never a sound.
class ClipCache {
 public:
  // `folder` empty: nothing is kept. `recipes` stands for every recipe's parameters; the
  // library gives the program's own stamp (FileStamp), since the recipes are its code.
  ClipCache(std::string folder, std::string_view recipes);

  // The kept samples of the effect, or nullopt when there are none fit to play.
  std::optional<std::vector<int16_t>> Load(std::string_view name) const;
  // Keeps the samples; a failure to write is ignored.
  void Store(std::string_view name, const std::vector<int16_t>& pcm) const;
  std::string PathOf(std::string_view name) const;
  // Removes the kept effects that are not of these names and these recipes (an older build's),
  // so the folder holds one set; a file that cannot be removed is left.
  void ForgetAllBut(const std::vector<std::string>& names) const;

 private:
  std::string folder_;
  uint64_t recipesKey_ = 0;
};

}  // namespace engine
