#pragma once

#include "world/room/live_room.h"

namespace twinnel::sim {

// An item has reached the box around and below the room that marks leaving the world. Other
// items are deleted; a character is left for its restart, which puts it back where it entered.
// Both are logged. Answers whether the item is a character needing that restart.
bool leaveTheWorld(world::LiveRoom& room, world::ItemHandle item);

}  // namespace twinnel::sim
