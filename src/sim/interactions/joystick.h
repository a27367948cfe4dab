#pragma once

#include "sim/touch_handler.h"

namespace twinnel::sim {

// Pushing a joystick walks the charles items it steers in the push direction at charles' own
// ground speed, each at most once per sub-step; the joystick remembers the push for drawing.
void pushJoystick(const Touch& touch);

}  // namespace twinnel::sim
