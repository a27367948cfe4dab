#pragma once

#include "sim/mechanics_context.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// The current character puts down what its bag holds, right where it stands, and climbs on top
// of it. It needs something under its feet and a block's height of room overhead, where only
// free items may be, which it lifts along when they in turn have room above them. Acts on the
// room at once; does nothing unless the carry key is down.
void putDownMechanic(MechanicsContext& context, world::ItemHandle character);

}  // namespace twinnel::sim
