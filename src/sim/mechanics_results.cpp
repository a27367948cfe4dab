/*
 * Folds one item's mechanics results into its velocities and into a running displacement, in the
 * order the mechanics ran.
 */
#include "sim/mechanics_results.h"

#include "world/geometry/vectors.h"

namespace twinnel::sim {

bool applyResults(world::LiveItem& item, const MechanicsResults& results, world::Xyz& displacement) {
  bool placed = false;
  // Velocity results are dropped for items that are neither free nor lifts, but their
  // displacements still count.
  const bool takesVelocities = item.free.has_value() || item.type == world::ItemType::lift;
  for (const MechanicsResult& result : results) {
    if (result.movementType == MovementType::position) {
      // Adds to the value passed in rather than replacing it: two results of (1,0,0) and (0,2,0)
      // add (1,2,0).
      world::addXyzInPlace(displacement, result.posDelta);
      placed = true;
    } else if (result.movementType == MovementType::vel && takesVelocities) {
      // Copies only the components a result set, so a later result overwrites just those.
      for (std::size_t i = 0; i < world::kVelocityCount; ++i) {
        const auto which = static_cast<world::Velocity>(i);
        if (result.vels.has(which)) item.state.vels.set(which, result.vels.get(which));
      }
    }
  }
  return placed;
}

}  // namespace twinnel::sim
