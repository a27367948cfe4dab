#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"
#include "world/room/spatial_index.h"

namespace twinnel::sim {

// The current character's jump, from the jump key. A held key jumps again on every landing,
// also within the moment after walking off an edge. Sets `gravity` to the launch speed (higher
// off a spring) and marks the jump in the item; viroz spends a big jump when she has one, which
// lends her zozo's jump. A take-off that has not lifted the character yet is renewed while it
// still has something to jump off right beneath it. On landing the jump is over. A character
// without the player's controls only lands. `scratch` is reused by the probe beneath it.
MechanicsResult jumpingMechanic(MechanicsContext& context, world::ItemHandle handle, world::Neighbourhood& scratch);

}  // namespace twinnel::sim
