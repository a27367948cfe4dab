#pragma once

#include <SDL.h>

#include <array>

#include "input/gamepad_state.h"

// SDL's game controller API already maps pads to a fixed layout; this puts its buttons and axes
// at the indices of the standard gamepad layout the assignments use.

namespace twinnel::input::sdl {

inline constexpr std::size_t kStandardButtonCount = 17;
inline constexpr std::size_t kStandardAxisCount = 4;

// A trigger, analogue in SDL, counts as a pressed button past a light squeeze.
inline constexpr double kTriggerPressedAt = 0.25;

// Readings indexed by SDL_GameControllerButton and SDL_GameControllerAxis.
using SdlButtonReadings = std::array<bool, SDL_CONTROLLER_BUTTON_MAX>;
using SdlAxisReadings = std::array<Sint16, SDL_CONTROLLER_AXIS_MAX>;

// A connected pad in the standard layout. Needs no SDL initialisation.
GamepadState standardPadState(const SdlButtonReadings& buttons, const SdlAxisReadings& axes);

}  // namespace twinnel::input::sdl
