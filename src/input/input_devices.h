#pragma once

#include "input/gamepad_state.h"
#include "input/held_keys.h"

// The live state of the physical devices, written by a device adapter between frames and copied
// into the tracker's snapshot at the start of each frame. On-screen touch controls do not come
// through here: they write the tracker's `hudInputState` directly.

namespace twinnel::input {

struct InputDevices {
  HeldKeys keys;
  GamepadSlots gamepads{};

  // Losing focus or resizing the window drops every held key, so none sticks when the window
  // changes under it.
  void releaseAllKeys() { keys.clear(); }
};

}  // namespace twinnel::input
