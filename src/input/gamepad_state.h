#pragma once

#include <array>
#include <cstddef>

#include "input/input_assignment.h"

// One gamepad slot as the standard gamepad mapping reports it: buttons pressed or not, axes from
// -1 to 1 with negative left or up. Fixed capacities keep snapshots free of allocation; they
// cover the standard layout and the non-standard pads the presets know (hat axis 9).

namespace twinnel::input {

inline constexpr std::size_t kGamepadSlots = 4;
inline constexpr std::size_t kMaxGamepadButtons = 32;
inline constexpr std::size_t kMaxGamepadAxes = 16;

struct GamepadState {
  bool connected = false;
  std::size_t buttonCount = 0;
  std::size_t axisCount = 0;
  std::array<bool, kMaxGamepadButtons> buttons{};
  std::array<double, kMaxGamepadAxes> axes{};
};

using GamepadSlots = std::array<GamepadState, kGamepadSlots>;

// A disconnected pad, or one lacking the index, does not count.
constexpr bool buttonPressed(const GamepadState& pad, GamepadIndex index) {
  return pad.connected && index >= 0 && static_cast<std::size_t>(index) < pad.buttonCount &&
         pad.buttons[static_cast<std::size_t>(index)];
}

constexpr bool hasAxis(const GamepadState& pad, GamepadIndex index) {
  return pad.connected && index >= 0 && static_cast<std::size_t>(index) < pad.axisCount;
}

// 0 for an axis the pad lacks.
constexpr double axisValue(const GamepadState& pad, GamepadIndex index) {
  return hasAxis(pad, index) ? pad.axes[static_cast<std::size_t>(index)] : 0;
}

}  // namespace twinnel::input
