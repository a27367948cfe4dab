#pragma once

#include <array>

#include "input/action.h"
#include "world/geometry/records.h"

// What the on-screen touch controls hold: a joystick vector, a look drag and one flag per action.
// The touch controls write it; the tracker reads it like another device.

namespace twinnel::input {

struct HudInputState {
  world::Xyz directionVector;
  world::Xyz lookVector;
  std::array<bool, kActionCount> actions{};

  bool& action(Action which) { return actions[actionIndex(which)]; }
  bool action(Action which) const { return actions[actionIndex(which)]; }
};

}  // namespace twinnel::input
