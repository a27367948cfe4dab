#pragma once

#include <vector>

#include "world/room/item_ref.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Lower ticks first: lifts move before what rides them, the playables before the monsters
// that chase them, and the fixed architecture last.
int tickOrderRank(world::ItemType type);

// Every item of the room by rank, equal ranks in the room's insertion order, into `order`.
// Refs, not handles: an item removed during the sub-step must not be mistaken for a newcomer
// given its slot.
void collectTickOrder(const world::LiveRoom& room, std::vector<world::ItemRef>& order);

}  // namespace twinnel::sim
