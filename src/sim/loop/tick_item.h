#pragma once

#include "sim/loop/simulation.h"
#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// One item's part of a sub-step: its mechanics, their results summed into one displacement
// with its velocities, that displacement moved with collision resolution, then any motion it
// inherited from what it stands on.
void tickItem(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item, double dt);

}  // namespace twinnel::sim
