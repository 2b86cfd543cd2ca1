/*
 * Turns a shape item into triangles with a soft edge. The outline is first laid out around the
 * origin, unturned, with an outward direction for each point at the same index; Build then turns
 * and moves the points to the item's place. The triangles refer to vertices by position, so they
 * depend on the centre, outline and rim being pushed in that order.
 */
#include "platform/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Corner radius of a rounded rectangle, as a fraction of its shorter side.
constexpr float kCornerFraction = 0.22f;

// Fills `outline` with the shape's edge around (0, 0), clockwise on screen, `normals` with
// the outward direction at each point.
void BuildOutline(SpriteShape shape, float hx, float hy, float pixelScale,
                  std::vector<Vec2>& outline, std::vector<Vec2>& normals) {
  outline.clear();
  normals.clear();
  if (shape == SpriteShape::Circle) {
    // Points follow the size on screen: a half size of 40 at scale 2 gives 48.
    const int n = std::clamp(static_cast<int>(std::max(hx, hy) * pixelScale * 0.6f), 16, 96);
    for (int i = 0; i < n; ++i) {
      const float t = 2.0f * kPi * i / n;
      const float c = std::cos(t), sn = std::sin(t);
      outline.push_back({hx * c, hy * sn});
      // The ellipse's gradient, since the direction from the centre is not square to the edge when
      // hx and hy differ.
      const Vec2 g{c / std::max(hx, 1e-3f), sn / std::max(hy, 1e-3f)};
      normals.push_back(g / std::max(g.Length(), 1e-6f));
    }
    return;
  }
  const float radius =
      shape == SpriteShape::RoundedRect ? kCornerFraction * 2.0f * std::min(hx, hy) : 0.0f;
  // A 480 x 100 panel at scale 1 has a radius of 22 and so 11 steps, 12 points a corner.
  const int steps =
      radius > 0.0f ? std::clamp(static_cast<int>(radius * pixelScale * 0.5f), 3, 16) : 0;
  // Corners clockwise on screen from the bottom right; each arc turns a quarter.
  const Vec2 corners[4] = {{hx - radius, hy - radius},
                           {-(hx - radius), hy - radius},
                           {-(hx - radius), -(hy - radius)},
                           {hx - radius, -(hy - radius)}};
  for (int k = 0; k < 4; ++k) {
    if (steps == 0) {
      const Vec2 dir{corners[k].x >= 0 ? 1.0f : -1.0f, corners[k].y >= 0 ? 1.0f : -1.0f};
      outline.push_back(corners[k]);
      normals.push_back(dir);  // a square corner's mitre: one unit out from each side
      continue;
    }
    for (int i = 0; i <= steps; ++i) {
      // Corner k sweeps from k to k + 1 quarter turns, which ties the sweep to the order of
      // `corners`.
      const float t = (k + static_cast<float>(i) / steps) * 0.5f * kPi;
      const Vec2 dir{std::cos(t), std::sin(t)};
      outline.push_back(corners[k] + dir * radius);
      normals.push_back(dir);
    }
  }
}

}  // namespace

void ShapeMesh::Build(const DrawItem& it, float pixelScale, SDL_Color color) {
  const float hx = it.rect.width * 0.5f, hy = it.rect.height * 0.5f;
  BuildOutline(it.shape, hx, hy, pixelScale, outline, normals);
  const float turn = it.angle * kPi / 180.0f;
  const float cs = std::cos(turn), sn = std::sin(turn);
  const Vec2 centre{it.rect.x + hx, it.rect.y + hy};
  const auto place = [&](Vec2 p) {
    return Vec2{centre.x + p.x * cs - p.y * sn, centre.y + p.x * sn + p.y * cs};
  };
  const float feather = 1.0f / pixelScale;
  // Same colour at zero alpha, so the rim loses opacity without changing hue.
  const SDL_Color clear{color.r, color.g, color.b, 0};
  vertices.clear();
  indices.clear();
  vertices.push_back({{centre.x, centre.y}, color, {0, 0}});
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) {
    const Vec2 p = place(outline[i]);
    vertices.push_back({{p.x, p.y}, color, {0, 0}});
  }
  for (int i = 0; i < n; ++i) {
    // Pushed out before turning, so the rim turns with the shape.
    const Vec2 p = place(outline[i] + normals[i] * feather);
    vertices.push_back({{p.x, p.y}, clear, {0, 0}});
  }
  for (int i = 0; i < n; ++i) {
    // The remainder closes the ring: with n = 4, i = 3 gives triangles 0 4 1, 4 1 5 and 4 5 8.
    const int a = 1 + i, b = 1 + (i + 1) % n;
    indices.insert(indices.end(), {0, a, b, a, b, b + n, a, b + n, a + n});
  }
}

}  // namespace engine
