#include "host/automation/input_recorder.h"

#include <cmath>

#include "host/automation/script_input_name.h"
#include "host/automation/script_numbers.h"
#include "world/error.h"

namespace twinnel::host {

namespace {

// A key released and pressed again between two frames comes back with a new press number and
// at the end of the press order, so it counts as a change.
bool stillHeld(const input::HeldKey& held, const input::HeldKeys& keys) {
  return keys.pressNumberOf(held.key) == held.pressNumber;
}

}  // namespace

InputRecorder::InputRecorder(std::ostream& out) : out_(out) { out_ << "twinnel-input 1\n"; }

void InputRecorder::recordFrame(const input::InputDevices& devices, double elapsedMs) {
  const double nextFrameStartMs = frameStartMs_ + elapsedMs;
  // A frame that does not move the clock on would start at its predecessor's time, and the
  // changes at its start would be played a frame early.
  if (!std::isfinite(nextFrameStartMs) || !(nextFrameStartMs > frameStartMs_)) {
    throw Error("cannot record a frame of " + formatMs(elapsedMs) + " ms at " + formatMs(frameStartMs_) +
                " ms: it does not move the clock on");
  }
  // Releases first, so that presses after them land in the same order as they were held.
  for (const input::HeldKey& held : previousKeys_) {
    if (!stillHeld(held, devices.keys)) writeChange("release", held.key);
  }
  for (const input::HeldKey& held : devices.keys) {
    if (!stillHeld(held, previousKeys_)) writeChange("press", held.key);
  }
  recordPointer(devices.pointer);
  out_ << "frame " << formatMs(elapsedMs) << '\n';
  previousKeys_ = devices.keys;
  frameStartMs_ = nextFrameStartMs;
}

// A click is played back as the button held for kClickMs from the frame that saw it go down:
// the menus act as it goes down.
void InputRecorder::recordPointer(const input::PointerState& pointer) {
  if (pointer.at && pointer.at != previousPointer_.at) {
    out_ << "at " << formatMs(frameStartMs_) << " pointer " << formatMs(pointer.at->x) << ' '
         << formatMs(pointer.at->y) << '\n';
  }
  if (pointer.down && !previousPointer_.down) out_ << "at " << formatMs(frameStartMs_) << " click\n";
  previousPointer_ = pointer;
}

void InputRecorder::writeChange(const char* change, input::Key key) {
  out_ << "at " << formatMs(frameStartMs_) << ' ' << change << ' ' << scriptKeyName(key) << '\n';
}

}  // namespace twinnel::host
