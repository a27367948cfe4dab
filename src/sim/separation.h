#pragma once

#include "world/geometry/records.h"

// How far, and which way, one box must move to get out of another.

namespace twinnel::sim {

// The single-axis displacement that moves `a` out of `b` by the shortest way, where the
// vertical way counts half: an item slightly sunk into a floor is lifted out rather than pushed
// sideways. For boxes that do not overlap it gives the gap along the chosen axis, zero for boxes
// in face contact.
world::Xyz separationVector(const world::Box& a, const world::Box& b);

// The same along x or y only, for kicks.
world::Xyz horizontalSeparationVector(const world::Box& a, const world::Box& b);

// The shorter way out of `b` for `a` along the line of `direction`, forwards or backwards.
// Zero when the boxes do not overlap, the direction is too short, or the line never leaves.
world::Xyz sweptSeparation(const world::Box& a, const world::Box& b, const world::Xyz& direction);

}  // namespace twinnel::sim
