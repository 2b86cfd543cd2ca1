#pragma once

#include <cstdint>
#include <cstring>

#include "platform/core/SceneObject.h"
#include "platform/view/RectTransform.h"

namespace engine {

// A cheap fingerprint of what a layout depends on, so layouts can tell a change each frame
// without allocating or keeping copies of their children.
class LayoutHash {
 public:
  void Add(uint64_t v) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
      value_ ^= (v >> (i * 8)) & 0xFFu;
      value_ *= 0x100000001B3ull;
    }
  }
  void Add(float v) {
    // The float's bits (memcpy: the web's standard library has no bit_cast).
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Add(static_cast<uint64_t>(bits));
  }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  // Which children there are, in which order, shown or not, how big.
  void AddChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.transform().children()) {
      Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(child)));
      Add(static_cast<uint64_t>(child->activeSelf()));
      Add(child->transform().localScale());
      if (const RectTransform* rt = child->GetComponent<RectTransform>()) Add(rt->size);
    }
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace engine
