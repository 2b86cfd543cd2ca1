#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/RasterCache.h"
#include "platform/view/Picture.h"
#include "platform/view/Text.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Where the faces come from. The emoji face has one fixed bitmap strike: it is opened at
// GlyphCache::kEmojiStrikePx and its pictures are scaled to the size they are drawn at.
struct GlyphFonts {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  // Where emoji pictures are kept between runs (RasterCache); empty: nowhere.
  std::string pictureCache;
  // Keeps only the first frame's pictures there (RasterCache's firstFrameOnly), and then its
  // labels too: a label's text may be anything (a score, the coins), so labels are kept only
  // where no more than one frame's worth stays.
  bool pictureCacheFirstFrameOnly = false;
};

// Textures of rendered labels and emoji, made only when a key is new, kept least recently used
// first out past a budget of texture bytes, and freed once idle for a while (the scenes left
// behind): the view's PictureSource on SDL. Labels are
// rasterised in white at the output's own pixel size (SetPixelScale), so they are crisp on
// dense screens, copied 1:1 (the fast path of the software renderer) and tinted by colour
// modulation: a label whose colour fades is made once, not once a frame.
//
// Emoji. Most emoji are drawn 1:1 from a copy at their drawn size, so the face's own picture
// (its strike, several times larger at a phone-sized window) is kept only while something draws
// it scaled: an emoji's proportions are kept apart as a small record (EmojiAspect), an emoji
// that comes into view gets its sized copy at once (from the picture read for its proportions
// when it is new), and making a sized copy frees the strike when nothing drew it in that frame.
//
// Call BeginFrame once per drawn frame: what a frame used is never evicted during that frame
// (the budget may be passed until the next frame), so textures handed out stay valid until the
// next BeginFrame or Clear. BeginFrame also writes one picture made earlier to each raster
// cache, so that no frame waits on writing them all; a label read from there is not laid out, nor
// its face opened. Tied to one renderer. A face that cannot
// be opened logs one error line ("glyphs: ...") and everything drawn with it is skipped.
class GlyphCache : public PictureSource {
  struct Entry;

 public:
  // A busy scene at 540 x 960 holds about 2 MB of pictures; a few scenes' worth stay, within
  // the game's memory target.
  static constexpr size_t kDefaultBudgetBytes = size_t{6} << 20;
  // A picture not drawn in this many frames is freed: 20 s of an idle scene, 5 s of one played.
  // Coming back to a scene after that makes its pictures again, once (the room's first frame
  // rasterises its ~20 in about 13 ms), where keeping every scene's pictures held about 1.7 MB
  // more by the end of a match-three reached through the shops and the clinic.
  static constexpr uint64_t kIdleFramesKept = 300;
  static constexpr int kEmojiStrikePx = 109;
  // Laying out a wrapped label costs the square of its length: a label shows at most this
  // many characters, more than a screen holds, so a text of any length stays cheap.
  static constexpr size_t kMaxLabelCharacters = 4096;

  // Its width and height are the texture's pixels; its serial is unique per texture ever made,
  // so two frames' pictures are told apart when an address is reused.
  struct Glyph : Picture {
    SDL_Texture* texture = nullptr;
    // Where the cache keeps it (none for the glow), for KeepSizedEmoji.
    Entry* entry = nullptr;
  };

  explicit GlyphCache(SDL_Renderer* renderer, GlyphFonts fonts = {},
                      size_t budgetBytes = kDefaultBudgetBytes);
  ~GlyphCache() override;
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  void BeginFrame();
  // Output pixels per canvas pixel (1 for a 1080 x 1920 target); > 0.
  void SetPixelScale(float outputPxPerCanvasPx);
  float pixelScale() const override { return pixelScale_; }

  // A label in white with lines `lineHeight` canvas pixels high, broken at '\n'
  // and, when wrapWidth (canvas pixels) is > 0, at word boundaries to fit it; lines aligned
  // within the block. The texture holds the ink only: its blank border is cropped keeping the
  // vertical centre and, when wrapped, the edge or centre `alignment` anchors the lines to, so
  // a caller placing it by that anchor draws the same pixels. Text past kMaxLabelCharacters is
  // left out. nullptr for empty text or a missing face.
  const Glyph* Label(std::string_view text, float lineHeight, bool bold, TextAlignment alignment,
                     float wrapWidth) override;
  // The strike's width over its height; 0 when the emoji cannot be drawn. The first asking
  // reads the strike (from the raster cache or the face) and keeps it until the next frame for
  // the picture asked next.
  float EmojiAspect(std::string_view emoji) override;
  // One emoji at the strike's size, for drawing scaled; nullptr when it cannot be drawn.
  const Glyph* Emoji(std::string_view emoji) override;
  // The emoji resampled to exactly width x height output pixels (mirrored when flipX), for a
  // 1:1 copy. Made at once for an emoji not asked for in the frame before (a scene's first
  // frame, a sprite shown again), else only when the same size was also asked for in the
  // previous frame, so a picture whose size animates draws scaled from Emoji() instead of
  // making a texture a frame. nullptr until then, or when it cannot be drawn.
  const Glyph* SizedEmoji(std::string_view emoji, int width, int height, bool flipX) override;
  const Glyph* Glow() override;
  uint64_t picturesFreed() const override { return picturesFreed_; }
  void KeepSizedEmoji(const Picture& picture) override;

  // Textures made since construction: what tests and the bench watch for steady frames.
  int texturesCreated() const { return texturesCreated_; }
  size_t bytesUsed() const { return bytesUsed_; }
  int entryCount() const { return static_cast<int>(entries_.size()); }
  // Frees every texture (low memory, a lost renderer); they are made again when next drawn.
  void Clear();
  // Whether the emoji's strike texture (Emoji()) is alive: what tests watch.
  bool holdsStrike(std::string_view emoji) const;

 private:
  enum class Face : uint8_t { Regular, Bold, Emoji };
  struct KeyView {
    std::string_view text;
    Face face = Face::Regular;
    TextAlignment alignment = TextAlignment::Left;
    bool flipX = false;
    // Labels: line height and wrap width in output pixels; sized emoji: width and height.
    int a = 0;
    int b = 0;
    bool operator==(const KeyView&) const = default;
  };
  struct KeyHash {
    size_t operator()(const KeyView& k) const;
  };
  // What is known of an emoji once its strike was first read: the strike's width over its
  // height (0: it cannot be drawn), the last frame it was asked for in, and the frame its
  // showing began (it was not asked for in the frame before).
  struct EmojiFacts {
    float aspect = 0.0f;
    uint64_t lastAsked = 0;
    uint64_t shownSince = 0;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct Entry {
    std::string text;
    KeyView key;  // its text views `text` above, which stays put inside the list node
    Glyph glyph;
    size_t bytes = 0;
    uint64_t lastUsedFrame = 0;
    // Its own place in entries_, and a sized emoji's facts, for KeepSizedEmoji.
    std::list<Entry>::iterator self;
    EmojiFacts* facts = nullptr;
  };

  // The cached glyph of `key` (nullptr for a key that failed), marked as used this frame.
  const Glyph* Find(const KeyView& key, bool* found);
  // Caches `surface` (taking it; nullptr records a failure) under `key`.
  const Glyph* Insert(const KeyView& key, SDL_Surface* surface);
  TTF_Font* OpenFace(Face face);
  SDL_Surface* RenderStrike(std::string_view emoji);
  // The emoji's facts, reading its strike when it is new (kept as the pending strike), and
  // marked as asked for this frame.
  EmojiFacts& FactsOf(std::string_view emoji);
  // Marks the emoji as asked for this frame.
  void Asked(EmojiFacts& facts);
  // The emoji's strike as a new surface (the caller frees it): the pending one, else read.
  SDL_Surface* TakeStrike(std::string_view emoji);
  void DropPendingStrike();
  // The key of the emoji at the strike's size (Emoji()).
  static KeyView StrikeKey(std::string_view emoji);
  // Frees the emoji's strike texture unless this frame drew it.
  void DropIdleStrike(std::string_view emoji);
  void Erase(std::list<Entry>::iterator it);
  // Frees the least recently used past the budget, and those idle past kIdleFramesKept.
  void EvictPastBudget();

  SDL_Renderer* renderer_;
  GlyphFonts fonts_;
  RasterCache emojiRasters_;
  // Labels of the regular and the bold face.
  RasterCache labelRasters_[2];
  size_t budgetBytes_;
  float pixelScale_ = 1.0f;
  uint64_t frame_ = 1;
  TTF_Font* faces_[3] = {nullptr, nullptr, nullptr};
  bool faceFailed_[3] = {false, false, false};
  // Line height over point size of each text face, measured once when it opens.
  float lineHeightPerPoint_[2] = {1.0f, 1.0f};
  bool ttfStarted_ = false;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<KeyView, std::list<Entry>::iterator, KeyHash> index_;
  // Hashes of the sized emoji asked for and not made, this frame and the one before.
  std::vector<size_t> sizedWanted_;
  std::vector<size_t> sizedWantedBefore_;
  std::unordered_map<std::string, EmojiFacts, TextHash, std::equal_to<>> emojiFacts_;
  // The strike read for an emoji's proportions, until its picture is made or the frame ends.
  std::string pendingEmoji_;
  SDL_Surface* pendingStrike_ = nullptr;
  size_t bytesUsed_ = 0;
  int texturesCreated_ = 0;
  uint64_t picturesFreed_ = 0;
  Glyph glow_;
};

}  // namespace engine
