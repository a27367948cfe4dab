#include "host/headless_loop.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "host/automation/input_recording_file.h"
#include "host/automation/script_player.h"
#include "host/game_session.h"
#include "input/presets.h"
#include "world/error.h"

namespace twinnel::host {

namespace {

std::optional<InputScript> inputScriptFor(const LaunchOptions& options) {
  if (options.script && options.replay) throw Error("--script and --replay cannot be used together");
  if (options.script) return readInputScript(*options.script);
  if (options.replay) return readInputScript(*options.replay);
  return std::nullopt;
}

// Without a frame count a script runs until its last change has been played.
bool moreFramesWanted(const LaunchOptions& options, const InputScript* script, const ScriptPlayer* player,
                      int framesRun, double nextFrameStartMs) {
  if (player != nullptr && player->finished()) return false;
  if (options.frames) return framesRun < *options.frames;
  if (script == nullptr) return false;
  if (!script->frameMs.empty()) return true;
  return !script->events.empty() && nextFrameStartMs <= script->events.back().atMs;
}

void dumpState(const std::filesystem::path& path, const GameSession& session) {
  std::ofstream out(path);
  out << session.stateDump().dump(2) << "\n";
  out.flush();
  if (!out) throw Error("cannot write the game state to " + path.string());
}

}  // namespace

HeadlessOutcome runHeadless(const LaunchOptions& options, const world::AssetSource& assets) {
  const std::optional<InputScript> script = inputScriptFor(options);
  std::optional<ScriptPlayer> player;
  if (script) player.emplace(*script, input::defaultInputAssignment());
  std::optional<InputRecordingFile> recording;
  if (options.record) recording.emplace(*options.record);

  // Without a data folder of its own a headless run touches no stored settings or saves.
  GameSession session(options, assets, options.dataDir, SaveTimes::frameClock, std::cerr, options.menus);
  const input::InputDevices noInput;
  FixedFrameClock clock;
  HeadlessOutcome outcome;
  while (moreFramesWanted(options, script ? &*script : nullptr, player ? &*player : nullptr, outcome.frames,
                          outcome.clockMs)) {
    const double elapsedMs = player ? player->beginFrame() : clock.advance();
    const input::InputDevices& devices = player ? player->devices() : noInput;
    if (recording) recording->recordFrame(devices, elapsedMs);
    session.frame(devices, elapsedMs, outcome.clockMs);
    if (const auto& error = session.application().firstError()) throw *error;
    // The fixed clock counts frames rather than adding up their inexact length.
    outcome.clockMs = player ? outcome.clockMs + elapsedMs : clock.nowMs();
    ++outcome.frames;
    // As the window closes: the menus' Exit, or the menu key while play-testing.
    if (session.application().closeWanted()) break;
  }
  // The run ends as a player's does when the window closes: saved, and in storage.
  session.application().closeRequested();
  if (options.dumpState) dumpState(*options.dumpState, session);
  return outcome;
}

}  // namespace twinnel::host
