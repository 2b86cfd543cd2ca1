#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Emoji pictures kept on disk between runs, in the user's cache folder: decoding the colour
// emoji face's pictures is most of what the emoji of a first frame cost. One file per emoji,
// named by a hash of the emoji, the face's path, size and time of change (on the page, where
// the face's file is new at every load, its table directory instead) and the strike size, so
// a changed face makes new pictures; a file that is missing, short or damaged is made again.
// Pictures are written one a frame after the frame that made them (WriteOne), so a first frame
// never waits on a write; those still waiting when the cache goes are written then. Only a
// cache: losing it costs time, never a picture.
class EmojiRasterCache {
 public:
  // `folder` empty: nothing is kept.
  EmojiRasterCache(std::string folder, const std::string& facePath, int strikePx);
  ~EmojiRasterCache();
  EmojiRasterCache(const EmojiRasterCache&) = delete;
  EmojiRasterCache& operator=(const EmojiRasterCache&) = delete;

  // The kept picture as a new ARGB8888 surface (the caller frees it); nullptr when there is none.
  SDL_Surface* Load(std::string_view emoji) const;
  // Keeps an ARGB8888 picture of the emoji, written by a later WriteOne; a failure to write is
  // ignored.
  void Store(std::string_view emoji, const SDL_Surface& picture);
  // Writes the oldest picture still waiting, if any.
  void WriteOne();
  std::string PathOf(std::string_view emoji) const;

 private:
  struct Waiting {
    std::string path;
    std::string bytes;
  };
  std::string folder_;
  uint64_t faceKey_ = 0;
  std::deque<Waiting> waiting_;
};

}  // namespace engine
