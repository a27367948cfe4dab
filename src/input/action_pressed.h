#pragma once

#include <optional>

#include "input/action.h"
#include "input/gamepad_state.h"
#include "input/input_assignment.h"
#include "input/input_snapshot.h"
#include "world/geometry/records.h"

// Whether an action is pressed in one snapshot, and the analogue readings the direction rules
// share. Stick and hat values are in screen terms: x right, y down.

namespace twinnel::input {

// A stick presses a movement action past this deflection.
inline constexpr double kAxisPressThreshold = 0.5;
// A pad's stick vector counts only when longer than this.
inline constexpr double kStickDeadZone = 0.2;

// With `axesOn` off, sticks do not press movement actions, because the caller reads them as
// analogue values; hats always do.
bool actionPressed(const InputSnapshot& snapshot, const InputAssignment& assignment, Action action, bool axesOn);

// The d-pad direction a hat axis reports, as a screen vector with components -1, 0 or 1; none
// when centred or out of range.
std::optional<world::Xy> hatDirection(double value);

// The sum over connected pads of (-Σ x axes, -Σ y axes), each pad counting only outside the
// dead zone. The negation turns screen right and up into the world's right and away.
world::Xy stickSum(const GamepadSlots& gamepads, const std::vector<GamepadIndex>& xAxes,
                   const std::vector<GamepadIndex>& yAxes);

}  // namespace twinnel::input
