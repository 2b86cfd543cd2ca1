#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Emoji pictures kept on disk between runs, in the user's cache folder: decoding the colour
// emoji face's pictures is most of what the emoji of a first frame cost. One file per emoji,
// named by a hash of the emoji, the face's path, size and time of change (on the page, where
// the face's file is new at every load, its table directory instead) and the strike size, so
// a changed face makes new pictures; a file that is missing, short or damaged is made again.
// Pictures are written one a frame after the frame that made them (BeginFrame), so a first
// frame never waits on a write; those still waiting when the cache goes are written then.
//
// Where every kept file is read at the start whether it is drawn or not (the page's storage),
// `firstFrameOnly` keeps only what the first frame drew: once its pictures are written, the
// other emoji files go, so a start reads no more than it draws. Only a cache: losing it costs
// time, never a picture.
class EmojiRasterCache {
 public:
  // `folder` empty: nothing is kept.
  EmojiRasterCache(std::string folder, const std::string& facePath, int strikePx,
                   bool firstFrameOnly = false);
  ~EmojiRasterCache();
  EmojiRasterCache(const EmojiRasterCache&) = delete;
  EmojiRasterCache& operator=(const EmojiRasterCache&) = delete;

  // Once per drawn frame, before it draws: writes the oldest picture still waiting, if any.
  void BeginFrame();
  // The kept picture as a new ARGB8888 surface (the caller frees it); nullptr when there is none.
  SDL_Surface* Load(std::string_view emoji);
  // Keeps an ARGB8888 picture of the emoji, written in a later frame; a failure to write is
  // ignored.
  void Store(std::string_view emoji, const SDL_Surface& picture);
  std::string PathOf(std::string_view emoji) const;

 private:
  struct Waiting {
    std::string path;
    std::string bytes;
  };
  void WriteOne();
  bool InFirstFrame() const { return frames_ <= 1; }

  std::string folder_;
  uint64_t faceKey_ = 0;
  bool firstFrameOnly_ = false;
  int frames_ = 0;
  std::deque<Waiting> waiting_;
  // The first frame's pictures, kept when firstFrameOnly; empty once the others are gone.
  std::set<std::string> firstFramePaths_;
};

}  // namespace engine
