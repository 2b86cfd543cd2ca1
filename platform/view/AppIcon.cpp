/*
 * Renders one table of unit-square shapes in two ways, so a change to kShapes alters both.
 * DrawAppIcon tests sample points against the shapes with Inside and averages the hits into RGBA
 * bytes. AppIconSvg scales the same numbers to a 512 unit square and writes a rect or an ellipse
 * for each. Table order is paint order in both.
 */
#include "platform/view/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

struct Rgb {
  float r, g, b;
};

// Shapes in a unit square, y down, drawn in order (later ones over earlier ones).
struct Shape {
  enum Kind { RoundedSquare, Ellipse } kind;
  float cx, cy;  // centre
  float rx, ry;  // half width and half height
  float corner;  // corner radius of the rounded square
  Rgb colour;
};

constexpr Rgb kWarm{1.0f, 0.80f, 0.45f};
constexpr Rgb kCocoa{0.24f, 0.16f, 0.13f};

constexpr Shape kShapes[] = {
    {Shape::RoundedSquare, 0.5f, 0.5f, 0.46f, 0.46f, 0.12f, kWarm},
    // The paw: its big pad, then four toes fanned over it.
    {Shape::Ellipse, 0.5f, 0.63f, 0.20f, 0.165f, 0.0f, kCocoa},
    {Shape::Ellipse, 0.255f, 0.43f, 0.075f, 0.09f, 0.0f, kCocoa},
    {Shape::Ellipse, 0.395f, 0.30f, 0.08f, 0.095f, 0.0f, kCocoa},
    {Shape::Ellipse, 0.605f, 0.30f, 0.08f, 0.095f, 0.0f, kCocoa},
    {Shape::Ellipse, 0.745f, 0.43f, 0.075f, 0.09f, 0.0f, kCocoa},
};

// Folds the point into one quadrant around the shape's centre, so a single corner test serves all
// four. Edges count as inside. The ellipse branch divides by rx and ry, so neither may be zero
// there.
bool Inside(const Shape& s, float x, float y) {
  const float dx = std::fabs(x - s.cx);
  const float dy = std::fabs(y - s.cy);
  if (s.kind == Shape::Ellipse) {
    const float u = dx / s.rx;
    const float v = dy / s.ry;
    return u * u + v * v <= 1.0f;
  }
  if (dx > s.rx || dy > s.ry) return false;
  // ox and oy measure how far the point lies past the corner circle's centre. For the warm square
  // that centre is 0.34 out (0.46 - 0.12): a point 0.44 out both ways gives 0.10 and 0.10, and
  // 0.02 > 0.0144 puts it outside.
  const float ox = dx - (s.rx - s.corner);
  const float oy = dy - (s.ry - s.corner);
  if (ox <= 0.0f || oy <= 0.0f) return true;
  return ox * ox + oy * oy <= s.corner * s.corner;
}

uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::string Hex(Rgb c) {
  // Exactly '#', six digits and the terminator; kWarm becomes "#ffcc73".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", Byte(c.r), Byte(c.g), Byte(c.b));
  return text;
}

}  // namespace

IconImage DrawAppIcon(int sizePx) {
  // 4 x 4 samples a pixel: smooth edges without a rasteriser.
  constexpr int kSamples = 4;
  IconImage image;
  // Zero or a negative size becomes 1, so the division for scale below is valid.
  image.sizePx = std::max(1, sizePx);
  image.rgba.resize(static_cast<size_t>(image.sizePx) * image.sizePx * 4);
  const float scale = 1.0f / static_cast<float>(image.sizePx * kSamples);
  for (int py = 0; py < image.sizePx; ++py) {
    for (int px = 0; px < image.sizePx; ++px) {
      float r = 0.0f, g = 0.0f, b = 0.0f, covered = 0.0f;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = (static_cast<float>(px * kSamples + sx) + 0.5f) * scale;
          const float y = (static_cast<float>(py * kSamples + sy) + 0.5f) * scale;
          const Shape* top = nullptr;
          for (const Shape& s : kShapes) {
            // No early exit: the last shape that holds the point is the topmost one.
            if (Inside(s, x, y)) top = &s;
          }
          if (!top) continue;
          r += top->colour.r;
          g += top->colour.g;
          b += top->colour.b;
          covered += 1.0f;
        }
      }
      uint8_t* out = &image.rgba[(static_cast<size_t>(py) * image.sizePx + px) * 4];
      // A pixel that no sample hit keeps the zeros from resize, and this test also avoids dividing
      // by zero.
      if (covered > 0.0f) {
        // Divided by the samples hit, not by all 16, because the alpha is straight: an edge pixel
        // with 4 hits keeps its full colour and gets alpha 0.25, stored as 64.
        out[0] = Byte(r / covered);
        out[1] = Byte(g / covered);
        out[2] = Byte(b / covered);
      }
      out[3] = Byte(covered / (kSamples * kSamples));
    }
  }
  return image;
}

std::string AppIconSvg() {
  constexpr float kSide = 512.0f;
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
      "viewBox=\"0 0 512 512\">\n";
  char line[256];
  for (const Shape& s : kShapes) {
    if (s.kind == Shape::RoundedSquare) {
      // SVG places a rect by its top-left corner, so the centre is moved by the half sizes: the
      // square starts at 20.48 and is 471.04 wide.
      std::snprintf(
          line, sizeof line,
          "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\"/>\n",
          (s.cx - s.rx) * kSide, (s.cy - s.ry) * kSide, 2 * s.rx * kSide, 2 * s.ry * kSide,
          s.corner * kSide, Hex(s.colour).c_str());
    } else {
      std::snprintf(line, sizeof line,
                    "  <ellipse cx=\"%g\" cy=\"%g\" rx=\"%g\" ry=\"%g\" fill=\"%s\"/>\n",
                    s.cx * kSide, s.cy * kSide, s.rx * kSide, s.ry * kSide, Hex(s.colour).c_str());
    }
    svg += line;
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace engine
