#pragma once

#include "world/geometry/records.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// Nothing moves sideways faster than one and a half times its ground speed, whatever adds up
// (walking on a conveyor, say). Items without a ground speed are left alone; so is z.
void clampSpeed(const world::LiveItem& item, world::Xyz& displacement, double dt);

}  // namespace twinnel::sim
