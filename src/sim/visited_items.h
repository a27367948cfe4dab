#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "world/error.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// The items a chain of pushes is moving on behalf of, so that none is pushed back by the item
// it pushes. Pushes nest at most eight deep and a nudge adds one more, so a small fixed list
// does without the heap.
class VisitedItems {
 public:
  static constexpr std::size_t kCapacity = 16;

  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  bool contains(world::ItemHandle item) const {
    return std::find(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(count_), item) !=
           items_.begin() + static_cast<std::ptrdiff_t>(count_);
  }

  void push(world::ItemHandle item) {
    if (count_ == kCapacity) throw Error("pushes nested deeper than the visited list holds");
    items_[count_++] = item;
  }
  void pop() { --count_; }

 private:
  std::array<world::ItemHandle, kCapacity> items_{};
  std::size_t count_ = 0;
};

// Visits an item for the length of a scope.
class VisitScope {
 public:
  VisitScope(VisitedItems& visited, world::ItemHandle item) : visited_(visited) { visited_.push(item); }
  ~VisitScope() { visited_.pop(); }
  VisitScope(const VisitScope&) = delete;
  VisitScope& operator=(const VisitScope&) = delete;

 private:
  VisitedItems& visited_;
};

}  // namespace twinnel::sim
