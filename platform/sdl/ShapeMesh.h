#pragma once

#include <SDL.h>

#include <vector>

#include "platform/core/Vec2.h"
#include "platform/view/DrawList.h"

namespace engine {

// The triangles of a filled shape item (a rounded rectangle, a disc, a turned rectangle), in
// canvas pixels: a fan over its outline in `color`, and a rim one output pixel wide beyond it
// fading to clear, which stands in for anti-aliasing. Reused from shape to shape.
struct ShapeMesh {
  std::vector<Vec2> outline;
  std::vector<Vec2> normals;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  void Build(const DrawItem& item, float pixelScale, SDL_Color color);
};

}  // namespace engine
