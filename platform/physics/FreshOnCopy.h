#pragma once

namespace engine {

// A member that a copy does not share: the copy starts from T's defaults. Holds the Box2D
// state of the physics components, which Instantiate must not hand to the copy (it makes its
// own bodies when enabled).
template <class T>
struct FreshOnCopy {
  T value{};

  FreshOnCopy() = default;
  FreshOnCopy(const FreshOnCopy&) {}
  FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
};

}  // namespace engine
