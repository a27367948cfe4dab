#pragma once

#include "sim/loop/simulation.h"
#include "world/geometry/records.h"
#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// A character arriving through a door whose portal points out of the room along `outwards`:
// it faces into the room and walks in on its own, after being backed into the doorway and
// pushed in a pixel at a time so that it shoves aside whatever stands at the threshold. The
// door sounds as it comes in.
void startDoorWalkIn(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                     const world::Xyz& outwards);

}  // namespace twinnel::sim
