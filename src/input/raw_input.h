#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "input/input_assignment.h"
#include "input/key.h"

// One raw input, as captured while the player assigns inputs to an action.

namespace twinnel::input {

enum class RawInputType : std::uint8_t { key, gamepadButtons, gamepadAxes };

inline constexpr std::array<std::string_view, 3> kRawInputTypeNames = {"key", "gamepadButtons", "gamepadAxes"};

constexpr std::string_view rawInputTypeName(RawInputType type) {
  return kRawInputTypeNames[static_cast<std::size_t>(type)];
}

// `key` is meaningful for a key, `index` for a gamepad button or axis.
struct RawInput {
  RawInputType type = RawInputType::key;
  Key key;
  GamepadIndex index = 0;

  static constexpr RawInput ofKey(Key pressed) { return {RawInputType::key, pressed, 0}; }
  static constexpr RawInput ofButton(GamepadIndex button) { return {RawInputType::gamepadButtons, Key{}, button}; }
  static constexpr RawInput ofAxis(GamepadIndex axis) { return {RawInputType::gamepadAxes, Key{}, axis}; }

  friend bool operator==(const RawInput&, const RawInput&) = default;
};

}  // namespace twinnel::input
