#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/geometry/records.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// `current` turned towards `target` by at most `maxAngle` radians, keeping its length. Near
// zero vectors stay as they are; a vector already in line becomes the target; from exactly
// opposite it turns anticlockwise.
world::Xyz turnTowards(const world::Xyz& current, const world::Xyz& target, double maxAngle);

// The drawn facing of a character follows its real facing at a steady rate, so the sprite turns
// through the in-between directions instead of flipping. Changes only the item's state.
MechanicsResult visualTurningMechanic(MechanicsContext& context, world::ItemHandle handle);

}  // namespace twinnel::sim
