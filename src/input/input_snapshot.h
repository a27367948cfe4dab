#pragma once

#include "input/gamepad_state.h"
#include "input/held_keys.h"
#include "input/hud_input_state.h"

namespace twinnel::input {

// Every input device as it stood at the start of one frame.
struct InputSnapshot {
  HeldKeys keyboardState;
  HudInputState hudInputState;
  GamepadSlots gamepads{};
  double atTime = 0;
};

}  // namespace twinnel::input
