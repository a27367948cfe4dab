#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// A free item standing on a running conveyor is carried along at 0.025 px/ms times the belt's
// speed. viroz running against a belt of normal speed is carried at twice that, so she makes no
// headway at all. Answers the item's `movingFloor` velocity, zero off a belt.
MechanicsResult conveyorMechanic(MechanicsContext& context, world::ItemHandle item);

}  // namespace twinnel::sim
