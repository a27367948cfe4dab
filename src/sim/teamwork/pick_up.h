#pragma once

#include "sim/mechanics_context.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// The current character with the bag highlights the carriable item it stands on as the next it
// would take, and takes it on the carry key: the item leaves the room for the bag and the
// character drops onto whatever was below it. Acts on the room at once.
void pickUpMechanic(MechanicsContext& context, world::ItemHandle character);

}  // namespace twinnel::sim
