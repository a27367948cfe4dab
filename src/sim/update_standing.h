#pragma once

#include "world/room/live_room.h"

namespace twinnel::sim {

// End of a sub-step: every rider that no longer rests on its support leaves it and takes the
// best support it now rests on, if any. A failure names the support being checked.
void updateStandingOn(world::LiveRoom& room);

}  // namespace twinnel::sim
