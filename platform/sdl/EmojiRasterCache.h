#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Emoji pictures kept on disk between runs, in the user's cache folder: decoding the colour
// emoji face's pictures is most of what the emoji of a first frame cost. One file per emoji,
// named by a hash of the emoji, the face's path, size and time of change and the strike size,
// so a changed face makes new pictures; a file that is missing, short or damaged is made again.
// Only a cache: losing it costs time, never a picture.
class EmojiRasterCache {
 public:
  // `folder` empty: nothing is kept.
  EmojiRasterCache(std::string folder, const std::string& facePath, int strikePx);

  // The kept picture as a new ARGB8888 surface (the caller frees it); nullptr when there is none.
  SDL_Surface* Load(std::string_view emoji) const;
  // Keeps an ARGB8888 picture of the emoji; a failure to write is ignored.
  void Store(std::string_view emoji, const SDL_Surface& picture) const;
  std::string PathOf(std::string_view emoji) const;

 private:
  std::string folder_;
  uint64_t faceKey_ = 0;
};

}  // namespace engine
