#pragma once

#include <array>
#include <optional>
#include <vector>

#include "input/action.h"
#include "input/input_assignment.h"
#include "world/geometry/directions.h"

// How the four movement actions tie to sticks and hats. A stick axis presses the action when
// value × sign > 0.5; a hat presses it when the matching screen component of its direction
// equals the sign. Screen x runs right and screen y down, like stick values.

namespace twinnel::input {

struct DirectionalAction {
  Action action;
  world::DirectionXy4 direction;
  std::vector<GamepadIndex> AssignmentAxes::*axisList;
  int sign;
  bool hatComponentIsX;
};

// In the order the direction combiner checks them: away, towards, left, right.
inline constexpr std::array<DirectionalAction, 4> kDirectionalActions = {{
    {Action::away, world::DirectionXy4::away, &AssignmentAxes::y, -1, false},
    {Action::towards, world::DirectionXy4::towards, &AssignmentAxes::y, +1, false},
    {Action::left, world::DirectionXy4::left, &AssignmentAxes::x, -1, true},
    {Action::right, world::DirectionXy4::right, &AssignmentAxes::x, +1, true},
}};

constexpr std::optional<DirectionalAction> directionalAction(Action action) {
  for (const auto& entry : kDirectionalActions) {
    if (entry.action == action) return entry;
  }
  return std::nullopt;
}

}  // namespace twinnel::input
