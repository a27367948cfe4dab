#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/automation/script_input_name.h"
#include "world/geometry/records.h"

// An input script or recording, as read from its text:
//
//   twinnel-input 1
//   at <ms> press <input>
//   at <ms> release <input>
//   at <ms> hold <input> <durationMs>
//   at <ms> pointer <x> <y>
//   at <ms> click
//   frame <ms>
//
// Times are game-clock milliseconds since the run started. `#` at the start of a word begins a
// comment. A file with `frame` lines runs exactly those frames; one without runs on the fixed
// headless clock. Either way a change takes effect at the start of the first frame beginning at
// or after its time. The pointer is placed in emulated pixels of the game screen, whatever the
// window's size; a click holds its button down for kClickMs, long enough to span a frame.

namespace twinnel::host {

enum class ScriptChange : std::uint8_t { press, release, pointTo, pointerDown, pointerUp };

inline constexpr double kClickMs = 50;

struct ScriptEvent {
  double atMs = 0;
  ScriptChange change = ScriptChange::press;
  ScriptInput input;  // what is pressed or released
  world::Xy point{};  // where the pointer goes
  // Where the event was written, for messages about it.
  int line = 0;
};

struct InputScript {
  std::string fileName;
  // In time order; events at the same time keep the order they were written in.
  std::vector<ScriptEvent> events;
  // The length of every recorded frame, in order; empty for a script on the fixed clock.
  std::vector<double> frameMs;
};

// Throws Error naming the file, the line and the fault of the first malformed line.
InputScript parseInputScript(std::string_view text, std::string_view fileName);

// Throws Error naming the file and the reason it cannot be read, or what parseInputScript throws.
InputScript readInputScript(const std::filesystem::path& path);

}  // namespace twinnel::host
