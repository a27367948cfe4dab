#pragma once

#include "sim/characters/speed_table.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// Whose speeds the character walks with: twinnel runs like viroz but falls like zozo, and
// zozo runs like viroz on the ground while its fast steps last.
const MovementSpeeds& walkingSpeedClass(const world::LiveItem& character, bool supported, bool falling);

// The ground speed of that class with something underfoot, else its air speed.
double maxWalkingSpeed(const world::LiveItem& character, bool supported, bool falling);

}  // namespace twinnel::sim
