#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// A lamp recasts its beams every sub-step from where everything stands, so beams follow
// whatever moves into them; switching it off removes them. The lamp itself never moves.
MechanicsResult lampMechanic(MechanicsContext& context, world::ItemHandle lamp);

}  // namespace twinnel::sim
