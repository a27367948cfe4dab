#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"
#include "world/room/spatial_index.h"

namespace twinnel::sim {

// Once every period after its delay, an emitter builds a copy of what it emits, centred on it
// in x and y, until it has made its maximum; no more than its maximum at once may be in the room.
// An emitted item that would be stuck in something solid is dropped. Emitters that work only
// while the player is inside them wait for the room to keep that state. Acts on the room
// directly; fails with "emitter failed to create a new item" when the copy cannot be built.
MechanicsResult emitterMechanic(MechanicsContext& context, world::ItemHandle emitter, world::Neighbourhood& scratch);

}  // namespace twinnel::sim
