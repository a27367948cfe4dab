#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "sim/interactions/room_interactions.h"
#include "sim/loop/simulation.h"
#include "sim/loop/speed_coefficient.h"
#include "world/error.h"

namespace twinnel::sim {

// What the frame needs to know of the world outside the game.
struct FrameConditions {
  double gameSpeed = kDefaultGameSpeed;
  TopMenu topMenu = TopMenu::none;
};

// What one frame did.
struct FrameOutcome {
  double simulatedMs = 0;
  int subSteps = 0;
};

// Drives the simulation once per display frame. The first failure stops it for good: the
// error, wrapped as "Error caught in main loop tick", is kept for whoever shows errors, and
// later frames do nothing.
class MainLoop {
 public:
  // Fails with "main loop with no starting room" when the current character is in no room.
  // Touches go to the room's own interaction rules unless another handler is given.
  MainLoop(world::GameState& game, PlayerControls& controls, TouchHandler* touches = nullptr,
           SimulationEvents* events = nullptr);
  // The simulation points at the loop's own rules: the loop stays where it was made.
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  FrameOutcome frame(double elapsedMs, const FrameConditions& conditions);

  // The failure that stopped the loop, if any.
  const std::optional<Error>& failure() const { return failure_; }

  Simulation& simulation() { return simulation_; }

 private:
  FrameOutcome simulate(double elapsedMs, const FrameConditions& conditions);

  Simulation simulation_;
  RoomInteractions interactions_;
  std::optional<Error> failure_;
};

}  // namespace twinnel::sim
