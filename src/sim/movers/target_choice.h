#pragma once

#include "world/geometry/records.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// The character a chasing mover at `point` goes after: twinnel when it is in the room (none in
// the moment after it died); otherwise the nearer, horizontally, of zozo and viroz that are
// alive and not just reborn, viroz on a tie. kNoItem when nobody qualifies.
world::ItemHandle chooseTarget(const world::LiveRoom& room, const world::Xyz& point);

}  // namespace twinnel::sim
