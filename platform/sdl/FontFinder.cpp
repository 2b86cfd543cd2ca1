#include "platform/sdl/FontFinder.h"

#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <optional>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace engine {
namespace {

// A file fontconfig matches for `pattern`, only when it is of the family asked for: its
// nearest match for a missing family is some other face, with other metrics.
// A configuration of its own, let go after the question: fontconfig's shared one would stay
// for the whole run.
std::optional<std::string> AskFontconfig(const char* pattern, const char* family) {
#if defined(__EMSCRIPTEN__)
  // The page has no fontconfig: it preloads its faces at the fixed paths.
  (void)pattern;
  (void)family;
  return std::nullopt;
#else
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!want) {
    FcConfigDestroy(config);
    return std::nullopt;
  }
  FcConfigSubstitute(config, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, want, &result);
  FcPatternDestroy(want);
  FcConfigDestroy(config);
  if (!match) return std::nullopt;
  std::optional<std::string> path;
  FcChar8* file = nullptr;
  FcChar8* found = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
      FcStrCmpIgnoreCase(found, reinterpret_cast<const FcChar8*>(family)) == 0 &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
  }
  FcPatternDestroy(match);
  return path;
#endif
}

void Locate(std::string* path, const char* pattern, const char* family, const char* package) {
  if (Files::Exists(*path)) return;
  if (std::optional<std::string> found = AskFontconfig(pattern, family)) {
    *path = *found;
    return;
  }
  Log::Error(std::string("fonts: no ") + family + " font was found (" + *path +
             " is missing); install the Debian package " + package);
}

}  // namespace

GlyphFonts FindGlyphFonts(GlyphFonts fonts) {
  Locate(&fonts.regular, "DejaVu Sans:style=Book", "DejaVu Sans", "fonts-dejavu-core");
  Locate(&fonts.bold, "DejaVu Sans:style=Bold", "DejaVu Sans", "fonts-dejavu-core");
  Locate(&fonts.emoji, "Noto Color Emoji", "Noto Color Emoji", "fonts-noto-color-emoji");
  return fonts;
}

}  // namespace engine
