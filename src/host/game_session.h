#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "host/launch_options.h"
#include "host/progress_events.h"
#include "input/input_devices.h"
#include "input/input_state_tracker.h"
#include "input/tracker_controls.h"
#include "sim/loop/game_api.h"
#include "world/asset_source.h"
#include "world/game/game_in_play.h"

namespace twinnel::host {

// The game as the host runs it: the input tracker that reads the devices, the campaign's
// game-in-play record and the running game. Headless and windowed play drive it alike, one
// frame at a time.
class GameSession {
 public:
  // Starts the campaign the launch options name (the built-in one unless told otherwise).
  GameSession(const LaunchOptions& launch, const world::AssetSource& assets);

  // One display frame: the devices as they stand at its start, the real milliseconds since the
  // previous frame and the time now. Throws the failure that stopped the game, once it has.
  sim::FrameOutcome frame(const input::InputDevices& devices, double elapsedMs, double nowMs);

  // The live game state, the game-in-play record and the milestones reported so far, for
  // scripts to inspect.
  nlohmann::json stateDump() const;

  const sim::GameApi& game() const { return *game_; }
  const world::GameInPlay& gameInPlay() const { return gameInPlay_; }

 private:
  // Reads the time of the frame being played.
  class FrameClock : public world::SaveClock {
   public:
    double nowMs() const override { return now; }
    double now = 0;
  };

  input::InputStateTracker tracker_;
  input::TrackerControls controls_{tracker_};
  world::GameInPlay gameInPlay_;
  FrameClock clock_;
  ProgressEvents events_{gameInPlay_, clock_};
  std::unique_ptr<sim::GameApi> game_;
};

}  // namespace twinnel::host
