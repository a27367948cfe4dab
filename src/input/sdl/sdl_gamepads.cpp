/*
 * Keeps SDL game controllers in fixed slots, opening one on a device-added event and closing it on
 * removal, and reads every open one into the standard layout on each poll. The controllers_ array
 * owns the handles, which the destructor closes; null marks a free slot.
 */
#include "input/sdl/sdl_gamepads.h"

#include <algorithm>

#include "input/sdl/standard_pad.h"

namespace twinnel::input::sdl {

namespace {

SDL_JoystickID instanceIdOf(SDL_GameController* controller) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
}

GamepadState readPad(SDL_GameController* controller) {
  SdlButtonReadings buttons{};
  for (std::size_t button = 0; button < buttons.size(); ++button) {
    // Walks every SDL button index in turn, casting the loop counter to the enum.
    buttons[button] = SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button)) != 0;
  }
  SdlAxisReadings axes{};
  for (std::size_t axis = 0; axis < axes.size(); ++axis) {
    axes[axis] = SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis));
  }
  return standardPadState(buttons, axes);
}

}  // namespace

SdlGamepads::~SdlGamepads() {
  for (SDL_GameController* controller : controllers_) {
    if (controller != nullptr) SDL_GameControllerClose(controller);
  }
}

void SdlGamepads::handleEvent(const SDL_Event& event) {
  // Added events carry a device index and removed ones an instance id, so open and close take
  // different ids.
  if (event.type == SDL_CONTROLLERDEVICEADDED) open(event.cdevice.which);
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) close(event.cdevice.which);
}

void SdlGamepads::poll(GamepadSlots& slots) const {
  for (std::size_t slot = 0; slot < kGamepadSlots; ++slot) {
    // An empty slot gets a default-constructed state.
    slots[slot] = controllers_[slot] != nullptr ? readPad(controllers_[slot]) : GamepadState{};
  }
}

void SdlGamepads::open(int deviceIndex) {
  // The instance id stays fixed while the pad is connected, unlike the device index, so duplicates
  // are found by it.
  const SDL_JoystickID instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  const bool alreadyOpen = std::any_of(controllers_.begin(), controllers_.end(), [instanceId](SDL_GameController* open) {
    return open != nullptr && instanceIdOf(open) == instanceId;
  });
  // The first null entry is the lowest free slot, so a new pad fills the earliest gap.
  const auto freeSlot = std::find(controllers_.begin(), controllers_.end(), nullptr);
  // Pads beyond the slots are not read.
  if (alreadyOpen || freeSlot == controllers_.end()) return;
  *freeSlot = SDL_GameControllerOpen(deviceIndex);
}

void SdlGamepads::close(SDL_JoystickID instanceId) {
  for (SDL_GameController*& controller : controllers_) {
    if (controller != nullptr && instanceIdOf(controller) == instanceId) {
      SDL_GameControllerClose(controller);
      controller = nullptr;
    }
  }
}

}  // namespace twinnel::input::sdl
