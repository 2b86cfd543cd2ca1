#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

// A mask of physics layers for queries: bit n stands for SceneObject::layer n.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// The mask bit of one layer (0..31). Every layer collides with every other; layers only
// narrow what a query finds.
constexpr uint32_t LayerBit(int layer) {
  assert(layer >= 0 && layer < 32 && "LayerBit: a layer is 0..31; fix the object's layer");
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

}  // namespace engine
