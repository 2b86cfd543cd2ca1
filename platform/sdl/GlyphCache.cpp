/*
 * Turns text and emoji into SDL textures and keeps them in one list ordered by last use, with a
 * hash index over it. A request builds a key and tries Find; on a miss the picture comes from a
 * raster cache or from SDL_ttf as a surface, and Insert uploads it, frees the surface and evicts
 * old entries. Emoji pass through one more stage: the first question about an emoji reads its
 * strike, records its proportions and parks the surface for the picture that follows. The frame
 * counter drives both eviction and the choice of when to make a sized emoji, so BeginFrame has to
 * run once per drawn frame.
 */
#include "platform/sdl/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/sdl/BlankBorder.h"

namespace engine {
namespace {

// Point size at which a face's line height is measured to turn line heights into points.
constexpr int kMeasurePoints = 100;

int ToTtfAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  // A value that none of the cases names is laid out from the left.
  return TTF_WRAPPED_ALIGN_LEFT;
}

// Resamples to width x height. Bilinear sampling alone skips pixels past a 2:1 reduction and
// the emoji sparkle, so the strike is halved first until it is within 2:1 of the target.
SDL_Surface* Resample(SDL_Surface* source, int width, int height) {
  SDL_Surface* current = source;
  // Stops as soon as either side is within 2:1. For 136 x 128 down to 30 x 30 it passes 68 x 64
  // and 34 x 32, and the last stretch does the rest.
  while (current->w > 2 * width && current->h > 2 * height) {
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, current->w / 2, current->h / 2, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    // Without memory for a halving, the final stretch works from the last surface that was made.
    if (!half) break;
    SDL_SoftStretchLinear(current, nullptr, half, nullptr);
    // Only the intermediate surfaces are freed here; the source stays the caller's.
    if (current != source) SDL_FreeSurface(current);
    current = half;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) SDL_SoftStretchLinear(current, nullptr, out, nullptr);
  if (current != source) SDL_FreeSurface(current);
  return out;
}

// Labels are kept only with the first frame's pictures alone (GlyphFonts).
std::string LabelFolder(const GlyphFonts& fonts) {
  return fonts.pictureCacheFirstFrameOnly ? fonts.pictureCache : std::string();
}

// Works in place and takes pixels of 32 bits. Rows are found by pitch, in bytes, because a surface
// may pad them.
void MirrorRows(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    std::reverse(row, row + s->w);
  }
}

}  // namespace

size_t GlyphCache::KeyHash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  // Each step depends on the value so far, so order counts: 20 x 30 and 30 x 20 do not simply
  // cancel out to one hash.
  const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(static_cast<size_t>(k.a));
  mix(static_cast<size_t>(k.b));
  // Packs three small fields into one number: the flip in the lowest bit, the alignment above it,
  // the face from 8 up. A mirrored emoji with alignment value 0 gives 2 * 8 + 0 + 1 = 17.
  mix(static_cast<size_t>(k.face) * 8 + static_cast<size_t>(k.alignment) * 2 + (k.flipX ? 1 : 0));
  return h;
}

// The raster caches read fonts_, not the parameter it was moved from; this relies on fonts_ being
// declared before them in the class.
GlyphCache::GlyphCache(SDL_Renderer* renderer, GlyphFonts fonts, size_t budgetBytes)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      emojiRasters_(fonts_.pictureCache, "emoji", fonts_.emoji, kEmojiStrikePx,
                    fonts_.pictureCacheFirstFrameOnly),
      labelRasters_{{LabelFolder(fonts_), "label", fonts_.regular, 0, true},
                    {LabelFolder(fonts_), "bold", fonts_.bold, 0, true}},
      budgetBytes_(budgetBytes) {
  assert(renderer_ && "GlyphCache: give it the renderer its textures are for");
  if (TTF_Init() == 0) {
    ttfStarted_ = true;
  } else {
    Log::Error(std::string("glyphs: SDL_ttf did not start (") + TTF_GetError() +
               "); text and emoji are not drawn");
    // With all three faces marked as failed, each request returns before it reaches a call into
    // SDL_ttf.
    faceFailed_[0] = faceFailed_[1] = faceFailed_[2] = true;
  }
}

// The renderer must still exist here, since its textures are destroyed. Faces are closed before
// TTF_Quit, which ends the library they belong to.
GlyphCache::~GlyphCache() {
  Clear();
  DropPendingStrike();
  for (TTF_Font*& face : faces_) {
    if (face) TTF_CloseFont(face);
    face = nullptr;
  }
  if (ttfStarted_) TTF_Quit();
}

void GlyphCache::BeginFrame() {
  // Counted up first, so that what the finished frame used can be evicted below.
  ++frame_;
  // What was wanted in the last frame becomes the list SizedEmoji compares against, and the older
  // list is emptied for this frame.
  sizedWantedBefore_.swap(sizedWanted_);
  sizedWanted_.clear();
  DropPendingStrike();
  EvictPastBudget();
  emojiRasters_.BeginFrame();
  for (RasterCache& labels : labelRasters_) labels.BeginFrame();
}

// Nothing is dropped here: label keys hold sizes in output pixels, so a label whose pixel size
// changes is asked for under a new key and its old entry ages out.
void GlyphCache::SetPixelScale(float outputPxPerCanvasPx) {
  assert(outputPxPerCanvasPx > 0.0f && "GlyphCache::SetPixelScale: the scale must be > 0");
  pixelScale_ = outputPxPerCanvasPx;
}

// Invalidates every glyph handed out, the glow included. The emoji facts stay, so proportions need
// not be read again.
void GlyphCache::Clear() {
  if (glow_.texture) SDL_DestroyTexture(glow_.texture);
  glow_.texture = nullptr;
  for (Entry& e : entries_) {
    if (e.glyph.texture) SDL_DestroyTexture(e.glyph.texture);
  }
  // Goes up by one for the whole sweep, so a change in the count tells that pictures went, not how
  // many.
  ++picturesFreed_;
  entries_.clear();
  index_.clear();
  bytesUsed_ = 0;
}

TTF_Font* GlyphCache::OpenFace(Face face) {
  const int i = static_cast<int>(face);
  // A face is opened at most once, and one that failed is not tried again.
  if (faces_[i] || faceFailed_[i]) return faces_[i];
  const std::string& path = face == Face::Regular ? fonts_.regular
                            : face == Face::Bold  ? fonts_.bold
                                                  : fonts_.emoji;
  faces_[i] = TTF_OpenFont(path.c_str(), face == Face::Emoji ? kEmojiStrikePx : kMeasurePoints);
  if (!faces_[i]) {
    faceFailed_[i] = true;
    Log::Error("glyphs: cannot open font " + path + " (" + TTF_GetError() +
               "); what uses it is not drawn");
    return nullptr;
  }
  // The array has slots for Regular and Bold only; the emoji face's index, 2, would lie past its
  // end.
  if (face != Face::Emoji) {
    lineHeightPerPoint_[i] = static_cast<float>(TTF_FontHeight(faces_[i])) / kMeasurePoints;
  }
  return faces_[i];
}

// Two results are needed: nullptr with *found true is a key known to have failed, which the caller
// must not render again.
const GlyphCache::Glyph* GlyphCache::Find(const KeyView& key, bool* found) {
  auto it = index_.find(key);
  *found = it != index_.end();
  if (!*found) return nullptr;
  // Splicing moves the list node itself, so the iterators held in index_ and in Entry::self stay
  // valid.
  entries_.splice(entries_.begin(), entries_, it->second);
  it->second->lastUsedFrame = frame_;
  return it->second->glyph.texture ? &it->second->glyph : nullptr;
}

// The key must be absent, which the callers learn from Find: emplace would leave the index on the
// older entry. The surface is freed here whether or not the texture could be made.
const GlyphCache::Glyph* GlyphCache::Insert(const KeyView& key, SDL_Surface* surface) {
  // A key that failed to render is kept too (without a texture), so that it is not retried
  // and logged every frame.
  entries_.emplace_front();
  Entry& e = entries_.front();
  e.self = entries_.begin();
  e.glyph.entry = &e;
  e.text = std::string(key.text);
  e.key = key;
  // The caller's text may be gone after the call, so the key is pointed at the entry's own copy
  // before it goes into the index.
  e.key.text = e.text;
  e.lastUsedFrame = frame_;
  if (surface) {
    e.glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (e.glyph.texture) {
      ++texturesCreated_;
      SDL_SetTextureBlendMode(e.glyph.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.glyph.texture, SDL_ScaleModeLinear);
      e.glyph.width = surface->w;
      e.glyph.height = surface->h;
      // The counter is raised before it is used, so serials start at 1. The glow draws from the
      // same counter.
      e.glyph.serial = static_cast<uint32_t>(texturesCreated_);
      // Four bytes a pixel: a 200 x 50 label counts as 40000. A failed entry counts as 0 and
      // leaves by idling, after which its key is tried again.
      e.bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
      bytesUsed_ += e.bytes;
    } else {
      Log::Error(std::string("glyphs: cannot make a texture: ") + SDL_GetError());
    }
    SDL_FreeSurface(surface);
  }
  index_.emplace(e.key, entries_.begin());
  // The new entry bears this frame's number, so it cannot be the one evicted.
  EvictPastBudget();
  return e.glyph.texture ? &e.glyph : nullptr;
}

void GlyphCache::Erase(std::list<Entry>::iterator it) {
  // The index entry goes first: its key views text that lives in the list node.
  index_.erase(it->key);
  if (it->glyph.texture) SDL_DestroyTexture(it->glyph.texture);
  bytesUsed_ -= it->bytes;
  entries_.erase(it);
  ++picturesFreed_;
}

void GlyphCache::EvictPastBudget() {
  // The list is in order of last use, so once the back was used this frame all the others were
  // too, and the loop can end. As for idling, an entry last used in frame 100 stays through frame
  // 400 and goes in 401, where 100 + 300 < 401.
  while (!entries_.empty() && entries_.back().lastUsedFrame != frame_ &&
         (bytesUsed_ > budgetBytes_ || entries_.back().lastUsedFrame + kIdleFramesKept < frame_)) {
    Erase(std::prev(entries_.end()));
  }
}

const GlyphCache::Glyph* GlyphCache::Label(std::string_view text, float lineHeight, bool bold,
                                           TextAlignment alignment, float wrapWidth) {
  // Written as a negated comparison so that a NaN height is turned away as well.
  if (text.empty() || !(lineHeight > 0.0f)) return nullptr;
  // Cut before the key is built, so texts that differ only past the limit share one entry.
  text = Utf8Prefix(text, kMaxLabelCharacters);
  const Face face = bold ? Face::Bold : Face::Regular;
  if (faceFailed_[static_cast<int>(face)]) return nullptr;

  KeyView key;
  key.text = text;
  key.face = face;
  key.alignment = alignment;
  // Sizes are rounded to output pixels and kept at 1 or more: a line height of 40 at scale 0.5
  // gives 20. A wrap width of 0 in the key means no wrapping, so a tiny positive width becomes 1,
  // not 0.
  key.a = std::max(1, static_cast<int>(std::lround(lineHeight * pixelScale_)));
  key.b =
      wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(wrapWidth * pixelScale_))) : 0;
  bool found = false;
  if (const Glyph* cached = Find(key, &found); found) return cached;

  // A kept picture spares opening the face and laying the text out.
  RasterCache& kept = labelRasters_[bold ? 1 : 0];
  // The zero byte parts the text from the numbers; without it "Score 1" at height 24 and "Score
  // 12" at height 4 would start alike. Weight is not in the key, as each face has its own cache.
  const std::string keptKey = std::string(text) + '\0' + std::to_string(key.a) + "/" +
                              std::to_string(key.b) + "/" +
                              std::to_string(static_cast<int>(alignment));
  if (SDL_Surface* picture = kept.Load(keptKey)) return Insert(key, picture);
  TTF_Font* font = OpenFace(face);
  if (!font) return nullptr;

  // The inverse of the ratio measured in OpenFace: a face 117 pixels high at 100 points has 1.17,
  // so 47 pixels need 40.2 points, set as 40.
  const float points = static_cast<float>(key.a) / lineHeightPerPoint_[static_cast<int>(face)];
  // Size and alignment stay set on the shared face, so both are set again before each render.
  TTF_SetFontSize(font, std::max(1, static_cast<int>(std::lround(points))));
  TTF_SetFontWrappedAlign(font, ToTtfAlign(alignment));
  const std::string terminated(text);
  const SDL_Color color{255, 255, 255, 255};
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), color, static_cast<Uint32>(key.b));
  if (!surface)
    Log::Error("glyphs: cannot render the label '" + terminated + "': " + TTF_GetError());
  // A wrapped label comes back as wide as its wrap width whatever its lines' lengths.
  SDL_Surface* cropped = CropBlankBorder(surface, alignment, key.b > 0);
  // Must precede Insert, which frees the surface. The cropped picture is what is kept, so one
  // loaded later goes straight to Insert.
  if (cropped) kept.Store(keptKey, *cropped);
  return Insert(key, cropped);
}

// The caller owns the returned surface.
SDL_Surface* GlyphCache::RenderStrike(std::string_view emoji) {
  if (SDL_Surface* kept = emojiRasters_.Load(emoji)) return kept;
  TTF_Font* font = OpenFace(Face::Emoji);
  if (!font) return nullptr;
  const std::string terminated(emoji);
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(font, terminated.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    Log::Error("glyphs: cannot render the emoji '" + terminated + "': " + TTF_GetError());
    return nullptr;
  }
  // SDL_ttf keeps a copy of every glyph it renders for as long as its face is open, a whole
  // strike (70 KB) per colour emoji: 3-4 MB once a start without the raster cache has read
  // the game's emoji. Setting the size again drops those copies; the picture is ours now.
  TTF_SetFontSize(font, kEmojiStrikePx);
  // Resample and MirrorRows work on 32-bit pixels, so the strike is brought to that format before
  // anything uses it.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb) emojiRasters_.Store(emoji, *argb);
  return argb;
}

GlyphCache::EmojiFacts& GlyphCache::FactsOf(std::string_view emoji) {
  auto it = emojiFacts_.find(emoji);
  if (it == emojiFacts_.end()) {
    DropPendingStrike();
    EmojiFacts facts;
    // Needed for a new record in the first frame: frame_ starts at 1, and the test in Asked, 0 + 1
    // < 1, would not set it.
    facts.shownSince = frame_;
    if (SDL_Surface* strike = RenderStrike(emoji)) {
      facts.aspect = static_cast<float>(strike->w) / static_cast<float>(strike->h);
      pendingEmoji_ = emoji;
      pendingStrike_ = strike;
    }
    // Recorded after a failed read too, with aspect 0, so the strike is not read again just to
    // learn that.
    it = emojiFacts_.emplace(std::string(emoji), facts).first;
  }
  Asked(it->second);
  return it->second;
}

void GlyphCache::Asked(EmojiFacts& facts) {
  // Last asked in frame 10, an emoji asked for in 11 goes on with its showing (11 < 11 is false);
  // asked for next in 12, it begins a new one. Further calls within one frame change nothing.
  if (facts.lastAsked + 1 < frame_) facts.shownSince = frame_;
  facts.lastAsked = frame_;
}

void GlyphCache::KeepSizedEmoji(const Picture& picture) {
  // The cast holds only for a picture this cache handed out and has not freed since.
  Entry* e = static_cast<const Glyph&>(picture).entry;
  if (!e) return;
  // Refreshes the entry as Find does, without hashing a key.
  entries_.splice(entries_.begin(), entries_, e->self);
  e->lastUsedFrame = frame_;
  if (e->facts) Asked(*e->facts);
}

SDL_Surface* GlyphCache::TakeStrike(std::string_view emoji) {
  // For a new emoji this call is what reads the strike and makes it pending for the lines below.
  if (!(FactsOf(emoji).aspect > 0.0f)) return nullptr;
  if (pendingStrike_ && pendingEmoji_ == emoji) {
    SDL_Surface* strike = pendingStrike_;
    // Ownership passes to the caller. The null pointer alone marks that nothing is pending;
    // pendingEmoji_ keeps its old text.
    pendingStrike_ = nullptr;
    return strike;
  }
  return RenderStrike(emoji);
}

void GlyphCache::DropPendingStrike() {
  if (pendingStrike_) SDL_FreeSurface(pendingStrike_);
  pendingStrike_ = nullptr;
}

float GlyphCache::EmojiAspect(std::string_view emoji) {
  if (emoji.empty() || faceFailed_[static_cast<int>(Face::Emoji)]) return 0.0f;
  return FactsOf(emoji).aspect;
}

const GlyphCache::Glyph* GlyphCache::Emoji(std::string_view emoji) {
  if (emoji.empty() || faceFailed_[static_cast<int>(Face::Emoji)]) return nullptr;
  const KeyView key = StrikeKey(emoji);
  bool found = false;
  if (const Glyph* cached = Find(key, &found); found) return cached;
  return Insert(key, TakeStrike(emoji));
}

// Leaves both sizes at 0. SizedEmoji takes only sizes above 0, so the two kinds of key never meet.
// The key views the caller's text.
GlyphCache::KeyView GlyphCache::StrikeKey(std::string_view emoji) {
  KeyView key;
  key.text = emoji;
  key.face = Face::Emoji;
  return key;
}

void GlyphCache::DropIdleStrike(std::string_view emoji) {
  // Looks in the index directly, because Find would mark the strike as used this frame and so keep
  // it.
  auto it = index_.find(StrikeKey(emoji));
  if (it != index_.end() && it->second->lastUsedFrame != frame_) Erase(it->second);
}

bool GlyphCache::holdsStrike(std::string_view emoji) const {
  auto it = index_.find(StrikeKey(emoji));
  return it != index_.end() && it->second->glyph.texture;
}

const GlyphCache::Glyph* GlyphCache::SizedEmoji(std::string_view emoji, int width, int height,
                                                bool flipX) {
  if (emoji.empty() || width <= 0 || height <= 0) return nullptr;
  if (faceFailed_[static_cast<int>(Face::Emoji)]) return nullptr;
  KeyView key = StrikeKey(emoji);
  key.flipX = flipX;
  key.a = width;
  key.b = height;
  bool found = false;
  if (const Glyph* cached = Find(key, &found); found) return cached;

  // The hash is remembered instead of the key, whose text view may not outlive the call. Should
  // two hashes collide, a copy is merely made a frame early.
  const size_t hash = KeyHash{}(key);
  const bool comesIntoView = FactsOf(emoji).shownSince == frame_;
  // An emoji growing through 40, 41 and 42 pixels asks for a new size each frame and gets nullptr.
  // Resting at 42, it is made in the second frame, when the first one's hash is found.
  if (!comesIntoView && std::find(sizedWantedBefore_.begin(), sizedWantedBefore_.end(), hash) ==
                            sizedWantedBefore_.end()) {
    sizedWanted_.push_back(hash);
    return nullptr;
  }
  SDL_Surface* strike = TakeStrike(emoji);
  if (!strike) return Insert(key, nullptr);
  SDL_Surface* sized = Resample(strike, width, height);
  SDL_FreeSurface(strike);
  if (sized && flipX) MirrorRows(sized);
  // Done before Insert, so the strike's bytes are off the count when the budget is checked.
  DropIdleStrike(emoji);
  const Glyph* glyph = Insert(key, sized);
  // The pointer can be held: map elements do not move on a rehash, and no record is ever removed
  // from emojiFacts_.
  if (glyph) glyph->entry->facts = &FactsOf(emoji);
  return glyph;
}

}  // namespace engine

namespace engine {
namespace {

constexpr int kGlowTexturePx = 256;

// A white disc fading to nothing at its rim, drawn additively.
SDL_Texture* MakeGlow(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kGlowTexturePx, kGlowTexturePx, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const float half = kGlowTexturePx * 0.5f;
  for (int y = 0; y < kGlowTexturePx; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kGlowTexturePx; ++x) {
      // Distance from the middle to the pixel's centre, 1 at the rim. Corners lie beyond it and
      // are cut to 0 below, as the square would rise again there: 1.4 would give 0.16.
      const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
      const float falloff = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
      // Halfway out, 0.5 squared is 0.25, which gives an alpha of 64.
      const Uint32 alpha =
          !(falloff > 0.0f) ? 0 : static_cast<Uint32>(std::lround(falloff * 255.0f));
      row[x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

}  // namespace

// Made on first use and again after Clear, under a new serial. It lives outside entries_, so it is
// neither counted in the budget nor evicted.
const GlyphCache::Glyph* GlyphCache::Glow() {
  if (!glow_.texture) {
    glow_.texture = MakeGlow(renderer_);
    if (!glow_.texture) return nullptr;
    glow_.width = glow_.height = kGlowTexturePx;
    glow_.serial = static_cast<uint32_t>(++texturesCreated_);
  }
  return &glow_;
}

}  // namespace engine
