#pragma once

#include "sim/touch_handler.h"

// Balls, sliding blocks and sliding deadly things: kicked into a slide, stopped by what is ahead.

namespace twinnel::sim {

// A solid item or a fired doughnut that runs squarely into a sliding item sends it sliding
// away along the line of the kick at a ball's ground speed; a glancing touch does nothing.
void kickSlidingItem(const Touch& touch);

// A sliding item that runs into something solid ahead of it stops sliding.
void stopSlidingAgainst(const Touch& touch);

}  // namespace twinnel::sim
