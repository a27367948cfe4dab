#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/catalogue/item_type.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// How fast an item of the type may fall.
double terminalFallSpeed(world::ItemType type);

// Every free item's first mechanic: its `gravity` velocity. Things at rest on a support stop
// falling, except on a sinking lift, which they follow down; everything else accelerates
// downwards up to its terminal speed. Items that are not free are left alone.
MechanicsResult gravityMechanic(MechanicsContext& context, world::ItemHandle handle);

}  // namespace twinnel::sim
