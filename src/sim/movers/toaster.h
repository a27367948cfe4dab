#pragma once

#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// A monster switched on while it sits on a toaster jumps out of it, and the toaster stops being
// deadly. Does nothing when the monster stands on anything else.
void disableToasterBeneath(world::LiveRoom& room, const world::LiveItem& monster);

}  // namespace twinnel::sim
