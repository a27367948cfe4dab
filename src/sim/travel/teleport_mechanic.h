#pragma once

#include "sim/mechanics_context.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// Teleporting: the current character holding jump on an active teleporter fades out for
// 720 ms, is moved to the teleport's destination, and fades in there for 720 ms more. Stepping
// off (or the teleporter going inactive) during the fade-out calls it off. Acts on the game at
// once; the character may end up in another room.
void teleportMechanic(MechanicsContext& context, world::ItemHandle character);

}  // namespace twinnel::sim
