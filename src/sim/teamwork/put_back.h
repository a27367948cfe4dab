#pragma once

#include "world/room/live_item.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Leaves what the character's bag holds in `room`, where the character stands, and empties the
// bag: carried items never travel to another room or through a restart. The character itself
// may be in no room at the time.
void putBackCarriedItem(world::LiveRoom& room, world::LiveItem& character);

}  // namespace twinnel::sim
