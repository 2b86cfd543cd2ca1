#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// The components of one kind that are live now (enabled on a shown object), kept by the
// components themselves: added in OnEnable, removed in OnDisable and in their destructor (a
// world torn down without moments frees them without OnDisable). The pointers are valid until
// the next object change; read them within one step of the frame, never keep them.
template <class T>
class LiveList {
 public:
  // Kept in creation order of the owning objects, so "the first one" is stable.
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) != items_.end()) return;
    auto at = std::upper_bound(items_.begin(), items_.end(), item, [](const T* a, const T* b) {
      return a->gameObject().creationIndex() < b->gameObject().creationIndex();
    });
    items_.insert(at, item);
    ++changes_;
  }
  void Remove(T* item) {
    const auto gone = std::remove(items_.begin(), items_.end(), item);
    if (gone == items_.end()) return;
    items_.erase(gone, items_.end());
    ++changes_;
  }
  const std::vector<T*>& items() const { return items_; }
  std::vector<T*>& items() { return items_; }
  // Grows with every item added or removed: what a list derived from this one compares to
  // know whether it still holds.
  uint64_t changes() const { return changes_; }

 private:
  std::vector<T*> items_;
  uint64_t changes_ = 0;
};

}  // namespace engine
