/*
 * Decides whether an action is pressed in one input snapshot, and sums stick readings.
 * actionPressed tries the HUD state, then the assigned keys, then the assigned buttons of
 * connected pads. Only the four movement actions go on to hat axes and, when asked, stick axes,
 * using the axis list and sign from their table entry. hatDirection turns one axis value into a
 * d-pad vector, and stickSum adds up per-pad stick vectors.
 */
#include "input/action_pressed.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "input/directional_actions.h"
#include "world/geometry/vectors.h"

namespace twinnel::input {

namespace {

// Up, then clockwise round the eight d-pad directions.
constexpr std::array<world::Xy, 8> kHatDirections = {{
    {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1},
}};

template <typename Predicate>
bool anyConnectedPad(const GamepadSlots& gamepads, Predicate predicate) {
  // Slots whose pad is not connected never count, whatever values they hold.
  return std::any_of(gamepads.begin(), gamepads.end(),
                     [&predicate](const GamepadState& pad) { return pad.connected && predicate(pad); });
}

bool anyKeyHeld(const InputSnapshot& snapshot, const ActionPresses& presses) {
  return std::any_of(presses.keys.begin(), presses.keys.end(),
                     [&snapshot](Key key) { return snapshot.keyboardState.contains(key); });
}

bool anyButtonPressed(const GamepadSlots& gamepads, const ActionPresses& presses) {
  return anyConnectedPad(gamepads, [&presses](const GamepadState& pad) {
    return std::any_of(presses.gamepadButtons.begin(), presses.gamepadButtons.end(),
                       [&pad](GamepadIndex button) { return buttonPressed(pad, button); });
  });
}

bool hatPresses(const GamepadSlots& gamepads, const InputAssignment& assignment, const DirectionalAction& direction) {
  return anyConnectedPad(gamepads, [&](const GamepadState& pad) {
    return std::any_of(assignment.radialAxes.xy.begin(), assignment.radialAxes.xy.end(), [&](GamepadIndex axis) {
      if (!hasAxis(pad, axis)) return false;
      const auto hat = hatDirection(axisValue(pad, axis));
      return hat && (direction.hatComponentIsX ? hat->x : hat->y) == direction.sign;
    });
  });
}

bool stickPresses(const GamepadSlots& gamepads, const InputAssignment& assignment, const DirectionalAction& direction) {
  // The entry's member pointer picks the x or y axis list. Example: away has sign -1, so a y value
  // of -0.7 gives 0.7, past the 0.5 threshold.
  const auto& axes = assignment.axes.*direction.axisList;
  return anyConnectedPad(gamepads, [&](const GamepadState& pad) {
    return std::any_of(axes.begin(), axes.end(), [&](GamepadIndex axis) {
      return hasAxis(pad, axis) && axisValue(pad, axis) * direction.sign > kAxisPressThreshold;
    });
  });
}

double sumOfAxes(const GamepadState& pad, const std::vector<GamepadIndex>& axes) {
  double sum = 0;
  for (const GamepadIndex axis : axes) sum += axisValue(pad, axis);
  return sum;
}

}  // namespace

bool actionPressed(const InputSnapshot& snapshot, const InputAssignment& assignment, Action action, bool axesOn) {
  const ActionPresses& presses = pressesOf(assignment, action);
  if (snapshot.hudInputState.action(action)) return true;
  if (anyKeyHeld(snapshot, presses)) return true;
  if (anyButtonPressed(snapshot.gamepads, presses)) return true;
  const auto direction = directionalAction(action);
  if (!direction) return false;
  if (hatPresses(snapshot.gamepads, assignment, *direction)) return true;
  return axesOn && stickPresses(snapshot.gamepads, assignment, *direction);
}

// Maps -1 to 1 onto indices 0 to 7 in steps of 2/7. Value -1 gives floor(0.5) = 0, up; value 1
// gives floor(7.5) = 7, up-left. Anything landing on 8 or more, or below 0, has no direction.
std::optional<world::Xy> hatDirection(double value) {
  // Rounds halves upward.
  const double entry = std::floor((value + 1) * 3.5 + 0.5);
  // The condition is negated so that a NaN value, which fails both comparisons, also gives none.
  if (!(entry >= 0 && entry < static_cast<double>(kHatDirections.size()))) return std::nullopt;
  return kHatDirections[static_cast<std::size_t>(entry)];
}

world::Xy stickSum(const GamepadSlots& gamepads, const std::vector<GamepadIndex>& xAxes,
                   const std::vector<GamepadIndex>& yAxes) {
  world::Xy sum;
  for (const GamepadState& pad : gamepads) {
    if (!pad.connected) continue;
    const world::Xy stick{-sumOfAxes(pad, xAxes), -sumOfAxes(pad, yAxes)};
    // The dead zone applies to each pad's own vector before adding. Example: axis sums of 0.1 and
    // 0.1 give length 0.14, below 0.2, so that pad adds nothing.
    if (world::lengthXy(stick) > kStickDeadZone) world::addXyInPlace(sum, stick);
  }
  return sum;
}

}  // namespace twinnel::input
