#pragma once

#include "sim/movers/mover_parts.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Switches the mover on when its `activated` mode says the player has come near or stepped on
// it. Modes that only switches change leave it as it is.
void applyActivation(world::LiveRoom& room, MoverParts& mover);

}  // namespace twinnel::sim
