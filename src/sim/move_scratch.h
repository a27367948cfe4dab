#pragma once

#include <cstddef>
#include <vector>

#include "world/room/item_ref.h"
#include "world/room/spatial_index.h"

namespace twinnel::sim {

// An item a move ran into, with the keys it is resolved in order of.
struct Overlap {
  world::ItemRef item;
  int priority = 0;
  double nearCornerDot = 0;
};

// Memory that moves reuse from call to call, so that once grown to the room's needs moving
// allocates nothing. Nested moves stack their overlap lists on one another.
struct MoveScratch {
  std::vector<Overlap> overlaps;
  world::Neighbourhood neighbourhood;
};

// One move's own stretch of the overlap stack, given back when the move returns or throws.
class OverlapFrame {
 public:
  explicit OverlapFrame(std::vector<Overlap>& stack) : stack_(stack), begin_(stack.size()) {}
  ~OverlapFrame() { stack_.resize(begin_); }
  OverlapFrame(const OverlapFrame&) = delete;
  OverlapFrame& operator=(const OverlapFrame&) = delete;

  std::size_t begin() const { return begin_; }

 private:
  std::vector<Overlap>& stack_;
  std::size_t begin_;
};

}  // namespace twinnel::sim
