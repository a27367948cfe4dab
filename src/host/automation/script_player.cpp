/*
 * Plays a parsed script. The constructor first resolves every event into a DeviceChange with a
 * concrete key. Each beginFrame then takes the frame's start and length either from the recorded
 * lengths or from the fixed clock. It then applies, in order, every change due by that start to
 * devices_. nextChange_ only moves forward, so each change is applied exactly once.
 */
#include "host/automation/script_player.h"

#include <string>
#include <variant>

#include "world/error.h"

namespace twinnel::host {

ScriptPlayer::ScriptPlayer(const InputScript& script, const input::InputAssignment& assignment)
    : fileName_(script.fileName),
      changes_(deviceChanges(script, assignment)),
      recordedFrameMs_(script.frameMs) {}

std::vector<ScriptPlayer::DeviceChange> ScriptPlayer::deviceChanges(const InputScript& script,
                                                                    const input::InputAssignment& assignment) {
  std::vector<DeviceChange> changes;
  changes.reserve(script.events.size());
  for (const ScriptEvent& event : script.events) {
    input::Key key;
    const bool keyChange = event.change == ScriptChange::press || event.change == ScriptChange::release;
    if (!keyChange) {
      changes.push_back({event.atMs, event.change, key, event.point});
      continue;
    }
    if (const auto* action = std::get_if<input::Action>(&event.input)) {
      const std::vector<input::Key>& keys = pressesOf(assignment, *action).keys;
      if (keys.empty()) {
        throw Error(script.fileName + ":" + std::to_string(event.line) + ": action \"" +
                    std::string(input::actionName(*action)) + "\" has no key in the assignment in use");
      }
      // With several keys assigned, only the first one is pressed and released.
      key = keys.front();
    } else {
      key = std::get<input::Key>(event.input);
    }
    changes.push_back({event.atMs, event.change, key, {}});
  }
  return changes;
}

bool ScriptPlayer::finished() const {
  // An empty list of recorded lengths means the fixed clock, which never runs out.
  return !recordedFrameMs_.empty() && framesBegun_ == recordedFrameMs_.size();
}

double ScriptPlayer::beginFrame() {
  if (finished()) throw Error("every frame recorded in " + fileName_ + " has been played");
  double lengthMs = 0;
  if (recordedFrameMs_.empty()) {
    frameStartMs_ = fixedClock_.nowMs();
    lengthMs = fixedClock_.advance();
  } else {
    // Summed in the order the recorder summed them, so that every start matches its own exactly.
    frameStartMs_ = nextFrameStartMs_;
    lengthMs = recordedFrameMs_[framesBegun_];
    // Starts are a running sum of the recorded lengths. For lengths 16.5 and 17, the frames start
    // at 0, 16.5 and 33.5.
    nextFrameStartMs_ += lengthMs;
  }
  ++framesBegun_;
  applyChangesDueBy(frameStartMs_);
  return lengthMs;
}

void ScriptPlayer::applyChangesDueBy(double ms) {
  // A change exactly at a frame's start lands in that frame. With 16 ms frames starting at 0, 16
  // and 32, a press at 20 first shows in the frame starting at 32.
  for (; nextChange_ < changes_.size() && changes_[nextChange_].atMs <= ms; ++nextChange_) {
    const DeviceChange& change = changes_[nextChange_];
    switch (change.change) {
      case ScriptChange::press:
        devices_.keys.press(change.key);
        break;
      case ScriptChange::release:
        devices_.keys.release(change.key);
        break;
      case ScriptChange::pointTo:
        devices_.pointer.at = change.point;
        break;
      case ScriptChange::pointerDown:
      case ScriptChange::pointerUp:
        // A click's down and up events differ only in the value they give the button.
        devices_.pointer.down = change.change == ScriptChange::pointerDown;
        break;
    }
  }
}

}  // namespace twinnel::host
