#pragma once

#include "sim/touch_handler.h"

namespace twinnel::sim {

// When a monster or moving platform walks into something solid: patrollers turn away by their
// pattern's kind of turn (at most once per 150 ms of touching), a tripped chaser stops unless
// it was coming down. Does nothing for other touches.
void moverCollisionResponse(const Touch& touch);

}  // namespace twinnel::sim
