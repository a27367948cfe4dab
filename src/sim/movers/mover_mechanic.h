#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// A monster's or moving platform's own motion: first whether it is switched on, then the step
// of its movement pattern. Gives the `walking` velocity; facing and turn times are written
// into the item. Fails on an `activated` or `movement` value it does not know.
MechanicsResult moverMechanic(MechanicsContext& context, world::ItemHandle item);

}  // namespace twinnel::sim
