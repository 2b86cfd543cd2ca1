#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Pictures of one face kept on disk between runs, in the user's cache folder: the colour
// emoji face's decoded pictures and the labels laid out with a text face, most of what a first
// frame costs. One file per picture, named by its kind, a hash of what the picture is (the
// emoji, or a label's text and layout), the face's path, size and time of change (on the page,
// where the face's file is new at every load, its table directory instead), the size the face
// is opened at and SDL_ttf's version, so a changed face or text library makes new pictures; a
// file that is missing, short or damaged is made again. Pictures are written one a frame after
// the frame that made them (BeginFrame), so a first frame never waits on a write; those still
// waiting when the cache goes are written then.
//
// Where every kept file is read at the start whether it is drawn or not (the page's storage),
// `firstFrameOnly` keeps only what the first frame drew: once its pictures are written, the
// other files of this kind go, so a start reads no more than it draws. Only a cache: losing it
// costs time, never a picture.
class RasterCache {
 public:
  // `folder` empty: nothing is kept. `kind` names the files ("emoji-..."), one kind per face.
  RasterCache(std::string folder, std::string kind, const std::string& facePath, int facePx,
              bool firstFrameOnly = false);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // Once per drawn frame, before it draws: writes the oldest picture still waiting, if any.
  void BeginFrame();
  // The picture kept under `key` as a new ARGB8888 surface (the caller frees it); nullptr when
  // there is none.
  SDL_Surface* Load(std::string_view key);
  // Keeps an ARGB8888 picture under `key`, written in a later frame; a failure to write is
  // ignored.
  void Store(std::string_view key, const SDL_Surface& picture);
  std::string PathOf(std::string_view key) const;

 private:
  struct Waiting {
    std::string path;
    std::string bytes;
  };
  void WriteOne();
  bool InFirstFrame() const { return frames_ <= 1; }

  std::string folder_;
  std::string kind_;
  uint64_t faceKey_ = 0;
  bool firstFrameOnly_ = false;
  int frames_ = 0;
  std::deque<Waiting> waiting_;
  // The first frame's pictures, kept when firstFrameOnly; empty once the others are gone.
  std::set<std::string> firstFramePaths_;
  bool othersForgotten_ = false;
};

}  // namespace engine
