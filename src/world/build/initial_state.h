#pragma once

#include "world/room/live_item.h"

namespace twinnel::world {

// The fired-doughnut speed, pixels per millisecond.
inline constexpr double kFiredDoughnutSpeed = 0.05;

// Gives a generated item (type and configuration set) the state it starts with: the free-item
// state when it falls, and its type's own state.
void applyInitialState(LiveItem& item);

// The free-item state: velocities, standing and contact records at rest.
void makeFree(LiveItem& item);

}  // namespace twinnel::world
