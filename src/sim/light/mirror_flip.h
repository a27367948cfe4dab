#pragma once

#include "sim/touch_handler.h"

namespace twinnel::sim {

// Touching a mirror flips it between its two diagonals, turning the way the mover swept past
// its centre. Contact that goes on flips it once: a touch within 100 ms of the last one only
// renews the wait. The touched item must be a mirror.
void flipMirror(const Touch& touch);

}  // namespace twinnel::sim
