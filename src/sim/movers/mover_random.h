#pragma once

#include "world/room/hashes.h"
#include "world/room/live_item.h"

// A mover's chances: the same item at the same room time always draws the same numbers, so a
// room replays identically.

namespace twinnel::sim {

// The first draw of the sub-step, in [0, 1).
inline double moverDraw(const world::LiveItem& item, double roomTime) {
  return world::hashOfTime(item.hash + roomTime);
}

// The draw after `previous`, for a second choice in the same sub-step.
inline double nextMoverDraw(double previous) { return world::hashOfTime(previous); }

}  // namespace twinnel::sim
