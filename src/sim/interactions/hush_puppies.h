#pragma once

#include "world/room/live_room.h"

namespace twinnel::sim {

// Hush puppies cannot abide zozo: every one in the room vanishes when zozo (alone or joined)
// arrives.
void scareHushPuppies(world::LiveRoom& room);

}  // namespace twinnel::sim
