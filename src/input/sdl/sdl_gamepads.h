#pragma once

#include <SDL.h>

#include <array>

#include "input/gamepad_state.h"

namespace twinnel::input::sdl {

// The connected game controllers, one per gamepad slot. A controller keeps its slot while
// connected; a freed slot goes to the next one plugged in. Needs SDL's game controller
// subsystem, which announces the pads already present as if plugged in.
class SdlGamepads {
 public:
  SdlGamepads() = default;
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;
  ~SdlGamepads();

  // Opens or closes a controller on hot-plug events; ignores every other event.
  void handleEvent(const SDL_Event& event);

  // The current buttons and axes of every slot.
  void poll(GamepadSlots& slots) const;

 private:
  void open(int deviceIndex);
  void close(SDL_JoystickID instanceId);

  std::array<SDL_GameController*, kGamepadSlots> controllers_{};
};

}  // namespace twinnel::input::sdl
