/*
 * Maps SDL's fixed controller layout onto the standard gamepad indices. A table places each
 * digital button, the two analogue triggers become buttons 6 and 7 past a threshold, and the four
 * stick axes are scaled to -1 to 1.
 */
#include "input/sdl/standard_pad.h"

#include <algorithm>

namespace twinnel::input::sdl {

namespace {

struct ButtonPlace {
  SDL_GameControllerButton sdl;
  std::size_t standard;
};

// Standard indices 6 and 7 are missing here; the triggers fill them.
constexpr std::array<ButtonPlace, 15> kButtonPlaces = {{
    {SDL_CONTROLLER_BUTTON_A, 0},
    {SDL_CONTROLLER_BUTTON_B, 1},
    {SDL_CONTROLLER_BUTTON_X, 2},
    {SDL_CONTROLLER_BUTTON_Y, 3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
    {SDL_CONTROLLER_BUTTON_BACK, 8},
    {SDL_CONTROLLER_BUTTON_START, 9},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 10},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 11},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 12},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 13},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 14},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 15},
    {SDL_CONTROLLER_BUTTON_GUIDE, 16},
}};

struct AxisPlace {
  SDL_GameControllerAxis sdl;
  std::size_t standard;
};

constexpr std::array<AxisPlace, 4> kStickPlaces = {{
    {SDL_CONTROLLER_AXIS_LEFTX, 0},
    {SDL_CONTROLLER_AXIS_LEFTY, 1},
    {SDL_CONTROLLER_AXIS_RIGHTX, 2},
    {SDL_CONTROLLER_AXIS_RIGHTY, 3},
}};

// The triggers are buttons 6 and 7 of the standard layout.
constexpr std::array<AxisPlace, 2> kTriggerPlaces = {{
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 6},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 7},
}};

// SDL's range is -32768 to 32767; both ends become ±1.
double unitValue(Sint16 reading) { return std::clamp(static_cast<double>(reading) / SDL_JOYSTICK_AXIS_MAX, -1.0, 1.0); }

}  // namespace

GamepadState standardPadState(const SdlButtonReadings& buttons, const SdlAxisReadings& axes) {
  GamepadState pad{.connected = true, .buttonCount = kStandardButtonCount, .axisCount = kStandardAxisCount};
  // Between this table and the trigger table, every standard button index from 0 to 16 is written
  // once.
  for (const auto& place : kButtonPlaces) pad.buttons[place.standard] = buttons[static_cast<std::size_t>(place.sdl)];
  for (const auto& place : kTriggerPlaces) {
    // Example: a trigger reading of 16384 gives 16384 / 32767 ≈ 0.50, above 0.25, so it is
    // pressed; 8000 gives ≈ 0.24, so it is not.
    pad.buttons[place.standard] = unitValue(axes[static_cast<std::size_t>(place.sdl)]) > kTriggerPressedAt;
  }
  // Stick values keep SDL's sign, and each stick gives x before y.
  for (const auto& place : kStickPlaces) pad.axes[place.standard] = unitValue(axes[static_cast<std::size_t>(place.sdl)]);
  return pad;
}

}  // namespace twinnel::input::sdl
