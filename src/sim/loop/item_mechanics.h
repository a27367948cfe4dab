#pragma once

#include <array>
#include <cstddef>

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"
#include "world/room/spatial_index.h"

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

// Runs the item's mechanics in their fixed order: those of every free item first (gravity),
// then those of its kind. Some act on the room at once and may remove the item itself. Probes
// of the room reuse `scratch`.
void runItemMechanics(MechanicsContext& context, world::ItemHandle item, world::Neighbourhood& scratch,
                      MechanicsResults& results);

}  // namespace twinnel::sim
