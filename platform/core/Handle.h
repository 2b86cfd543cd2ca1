#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;
class SceneObject;

// The shared cell a handle reads through. The engine clears `target` when the object or
// component is destroyed, so every handle to it reads empty from then on.
struct Anchor {
  void* target = nullptr;
  // The name of the object (or of the component's object) when its target went, so a handle
  // dereferenced after that can say what it referred to.
  std::string lastName;

  void Clear(std::string_view name) {
    if (!target) return;
    lastName = name;
    target = nullptr;
  }
};

// The debug builds' check of a handle dereferenced while empty: names what it referred to (or
// that it was never set) and aborts, where the plain dereference would be a null read.
[[noreturn]] void DereferencedEmptyHandle(const Anchor* anchor);

// A reference from one object or component to another that never dangles: it reads as empty
// ("no longer exists") once its target is destroyed. Copying is cheap (one shared count).
// T is SceneObject or a Component type.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(std::shared_ptr<Anchor> anchor, T* target) : anchor_(std::move(anchor)) {
    if (!target) anchor_.reset();
  }
  // Any handle converts to a handle of a base type.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : anchor_(other.anchor()) {}

  T* get() const {
    if (!anchor_ || !anchor_->target) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(static_cast<Component*>(anchor_->target));
    } else {
      return static_cast<T*>(anchor_->target);
    }
  }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { anchor_.reset(); }

  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

 private:
  T* Checked() const {
    T* target = get();
#ifndef NDEBUG
    if (!target) DereferencedEmptyHandle(anchor_.get());
#endif
    return target;
  }

  std::shared_ptr<Anchor> anchor_;
};

}  // namespace engine
