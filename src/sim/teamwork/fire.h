#pragma once

#include "sim/mechanics_context.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// The current character with the hooter fires a doughnut the way it faces while the fire key
// is down and doughnuts are left, one every kFireRepeatMs. The doughnut flies straight, without
// falling, until it touches something. Acts on the room at once.
void firingMechanic(MechanicsContext& context, world::ItemHandle character);

}  // namespace twinnel::sim
