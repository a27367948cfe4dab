#pragma once

#include "sim/touch_handler.h"

namespace twinnel::sim {

// A monster and a fired doughnut meeting, whichever moved: the monster stops to lick its face
// for the rest of the room visit. The emperor's guardian does not care.
void doughnutHit(const Touch& touch);

}  // namespace twinnel::sim
