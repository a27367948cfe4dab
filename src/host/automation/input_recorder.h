#pragma once

#include <ostream>

#include "input/held_keys.h"
#include "input/input_devices.h"

// Writes real play as an input recording: every frame's length, and every change of the held
// keys, the pointer's place and its clicks at the start of the frame that first sees it. Played
// back, the recording gives each frame the same length and the same keys in the same order.

namespace twinnel::host {

class InputRecorder {
 public:
  // Writes the header at once.
  explicit InputRecorder(std::ostream& out);

  // Once per frame, in order: the devices as the frame starts and the frame's length. Throws
  // Error for a length that does not move the clock on, which no recording can express.
  void recordFrame(const input::InputDevices& devices, double elapsedMs);

 private:
  void writeChange(const char* change, input::Key key);
  void recordPointer(const input::PointerState& pointer);

  std::ostream& out_;
  input::HeldKeys previousKeys_;
  input::PointerState previousPointer_;
  double frameStartMs_ = 0;
};

}  // namespace twinnel::host
