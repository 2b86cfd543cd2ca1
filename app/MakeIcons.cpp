// Writes the game's icon for installing: the SVG and a PNG for each size asked for, laid out
// as an icon theme wants them.
//   petgame_icons OUT_DIR ICON_NAME SIZE...   ->  OUT_DIR/ICON_NAME.svg,
//                                                 OUT_DIR/SIZExSIZE/ICON_NAME.png

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/store/Files.h"
#include "platform/store/Png.h"
#include "platform/view/AppIcon.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: petgame_icons OUT_DIR ICON_NAME SIZE...\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string name = argv[2];
  std::filesystem::create_directories(out);
  if (!engine::Files::WriteWhole(out + "/" + name + ".svg", engine::AppIconSvg())) return 1;
  for (int i = 3; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (ec != std::errc() || end != text.data() + text.size() || size < 1) {
      std::fprintf(stderr, "petgame_icons: \"%s\" is not a size in pixels\n", argv[i]);
      return 2;
    }
    const std::string folder = out + "/" + std::string(text) + "x" + std::string(text);
    std::filesystem::create_directories(folder);
    const engine::IconImage icon = engine::DrawAppIcon(size);
    if (!engine::Png::Write(folder + "/" + name + ".png", icon.sizePx, icon.sizePx,
                            icon.rgba.data(), static_cast<size_t>(icon.sizePx) * 4)) {
      return 1;
    }
  }
  return 0;
}
