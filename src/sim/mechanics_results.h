#pragma once

#include <array>
#include <cstddef>

#include "sim/mechanics_result.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// The results of one item's mechanics in one sub-step, in the order they ran. Fixed capacity:
// no item runs more mechanics than this.
class MechanicsResults {
 public:
  static constexpr std::size_t kCapacity = 8;
  void push(const MechanicsResult& result) { results_[count_++] = result; }
  const MechanicsResult* begin() const { return results_.data(); }
  const MechanicsResult* end() const { return results_.data() + count_; }

 private:
  std::array<MechanicsResult, kCapacity> results_{};
  std::size_t count_ = 0;
};

// Applies the results in order, later ones overwriting earlier: velocities go into the item's
// state (free items and lifts only), displacements add up in `displacement`. Answers whether
// any result placed the item directly.
bool applyResults(world::LiveItem& item, const MechanicsResults& results, world::Xyz& displacement);

}  // namespace twinnel::sim
