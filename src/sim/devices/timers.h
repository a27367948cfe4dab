#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// Once every period after its delay, an activated timer flips its setting and applies its
// modifications with the new one. Acts on the room directly.
MechanicsResult timerMechanic(MechanicsContext& context, world::ItemHandle timer);

}  // namespace twinnel::sim
