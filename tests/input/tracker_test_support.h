#pragma once

#include <cstddef>
#include <string_view>

#include "input/input_devices.h"
#include "input/input_state_tracker.h"
#include "input/presets.h"

namespace twinnel::input::testing {

// Drives a tracker frame by frame with the Default assignment, as the game loop would.
struct TrackerDriver {
  InputStateTracker tracker;
  InputDevices devices;
  InputAssignment assignment = defaultInputAssignment();
  InputSettings settings{&assignment, kDefaultInputDirectionMode, kDefaultDirectionsRelativeTo};
  double now = 0;

  void press(std::string_view key) { devices.keys.press(keyNamed(key)); }
  void release(std::string_view key) { devices.keys.release(keyNamed(key)); }

  GamepadState& pad(std::size_t slot = 0) {
    GamepadState& state = devices.gamepads[slot];
    state.connected = true;
    state.buttonCount = 17;
    state.axisCount = 4;
    return state;
  }

  // One frame: time moves on, then the tracker takes its snapshot.
  void frame(double elapsedMs = 16) {
    now += elapsedMs;
    tracker.snapshot(devices, settings, now);
  }

  void frames(int count, double elapsedMs = 16) {
    for (int i = 0; i < count; ++i) frame(elapsedMs);
  }
};

}  // namespace twinnel::input::testing
