#pragma once

#include <array>
#include <vector>

#include "input/action.h"
#include "input/key.h"

// Which keys, gamepad buttons and axes trigger which action: the player's `inputAssignment`.
// Gamepad controls are indices in the standard gamepad layout.

namespace twinnel::input {

using GamepadIndex = int;

struct ActionPresses {
  std::vector<Key> keys;
  std::vector<GamepadIndex> gamepadButtons;
  friend bool operator==(const ActionPresses&, const ActionPresses&) = default;
};

// Sticks: `x` and `y` move, `xLook` and `yLook` look.
struct AssignmentAxes {
  std::vector<GamepadIndex> x;
  std::vector<GamepadIndex> y;
  std::vector<GamepadIndex> xLook;
  std::vector<GamepadIndex> yLook;
  friend bool operator==(const AssignmentAxes&, const AssignmentAxes&) = default;
};

// Hat axes, each reporting the eight d-pad directions as one value.
struct RadialAxes {
  std::vector<GamepadIndex> xy;
  friend bool operator==(const RadialAxes&, const RadialAxes&) = default;
};

struct InputAssignment {
  std::array<ActionPresses, kActionCount> presses;
  AssignmentAxes axes;
  RadialAxes radialAxes;
  friend bool operator==(const InputAssignment&, const InputAssignment&) = default;
};

inline ActionPresses& pressesOf(InputAssignment& assignment, Action action) {
  return assignment.presses[actionIndex(action)];
}
inline const ActionPresses& pressesOf(const InputAssignment& assignment, Action action) {
  return assignment.presses[actionIndex(action)];
}

}  // namespace twinnel::input
