#pragma once

#include <optional>

#include "input/gamepad_state.h"
#include "input/held_keys.h"
#include "world/geometry/records.h"

// The live state of the physical devices, written by a device adapter between frames and copied
// into the tracker's snapshot at the start of each frame. On-screen touch controls do not come
// through here: they write the tracker's `hudInputState` directly.

namespace twinnel::input {

// The mouse, or a finger, in emulated pixels of the game screen: the host converts from the
// window, so that scripts can point without knowing its size.
struct PointerState {
  std::optional<world::Xy> at;  // none while outside the window
  bool down = false;            // the main button, or the finger touching
};

struct InputDevices {
  HeldKeys keys;
  GamepadSlots gamepads{};
  PointerState pointer{};

  // Losing focus or resizing the window drops every held key, so none sticks when the window
  // changes under it.
  void releaseAllKeys() { keys.clear(); }
};

}  // namespace twinnel::input
