#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/automation/input_script.h"
#include "host/frame_clock.h"
#include "input/input_assignment.h"
#include "input/input_devices.h"

// Plays an input script into the devices the input tracker reads, one frame at a time. A
// recording also dictates how long each frame lasts and how many there are; a script runs on
// the fixed headless clock for as long as the caller likes.

namespace twinnel::host {

class ScriptPlayer {
 public:
  // Each action in the script stands for the first key `assignment` gives it. Throws Error naming
  // the line of an action the assignment gives no key.
  ScriptPlayer(const InputScript& script, const input::InputAssignment& assignment);

  // Whether every recorded frame has been played; never for a script without frames.
  bool finished() const;

  // Starts the next frame: applies every change due by the frame's start and answers the frame's
  // length in milliseconds. Throws Error once finished.
  double beginFrame();

  // The devices as the frame begun last starts.
  const input::InputDevices& devices() const { return devices_; }

  // When the frame begun last started, in milliseconds since the run started.
  double frameStartMs() const { return frameStartMs_; }

 private:
  struct DeviceChange {
    double atMs;
    ScriptChange change;
    input::Key key;     // pressed or released
    world::Xy point;    // where the pointer goes
  };

  static std::vector<DeviceChange> deviceChanges(const InputScript& script, const input::InputAssignment& assignment);
  void applyChangesDueBy(double ms);

  std::string fileName_;
  std::vector<DeviceChange> changes_;
  std::size_t nextChange_ = 0;
  std::vector<double> recordedFrameMs_;
  std::size_t framesBegun_ = 0;
  double nextFrameStartMs_ = 0;
  double frameStartMs_ = 0;
  FixedFrameClock fixedClock_;
  input::InputDevices devices_;
};

}  // namespace twinnel::host
