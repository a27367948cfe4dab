#pragma once

#include "sim/loop/simulation.h"
#include "world/geometry/records.h"
#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// A character touching a portal leaves by it when it moves outwards through it (`movement` is
// its move so far) and is not dying: into the room beyond, or out of the game to freedom by
// the final exit.
void passThroughPortal(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                       world::ItemHandle portal, const world::Xyz& movement);

}  // namespace twinnel::sim
