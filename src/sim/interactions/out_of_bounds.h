#pragma once

#include "sim/loop/simulation.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// An item has reached the box around and below the room that marks leaving the world. Other
// items are deleted; a character leaves its room and restarts where it entered, at no cost in
// lives. Both are logged. A dying character is left to finish its death, which restarts it.
void leaveTheWorld(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item);

}  // namespace twinnel::sim
