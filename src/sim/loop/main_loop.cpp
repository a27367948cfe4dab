/*
 * Runs one display frame. It turns real elapsed time into simulated time through the speed
 * coefficient, advances any camera turn, applies character swaps, then steps the physics in
 * sub-steps. The first exception is stored, and every later frame returns an empty outcome.
 */
#include "sim/loop/main_loop.h"

#include <algorithm>

#include "sim/loop/tick_room.h"
#include "sim/teamwork/swop_input.h"
#include "world/game/current_room.h"

namespace twinnel::sim {

namespace {

// The turn eases to its end by the renderer's curve; here only its progress advances.
void advanceCameraTransition(world::GameState& game, double durationMs) {
  if (!game.cameraTransition) return;
  world::CameraTransition& turn = *game.cameraTransition;
  // Progress grows by simulated time, so game speed affects it. Example: a 500 ms turn gains 0.2
  // from 100 ms. A zero or negative duration completes at once.
  turn.progress = turn.durationMs > 0 ? turn.progress + durationMs / turn.durationMs : 1;
  if (turn.progress >= 1) game.cameraTransition.reset();
}

}  // namespace

MainLoop::MainLoop(world::GameState& game, PlayerControls& controls, TouchHandler* touches, SimulationEvents* events)
    : simulation_(game, controls, touches, events), interactions_(simulation_) {
  // Falls back to the loop's own interaction rules, which is why the loop must not be copied or
  // moved.
  if (simulation_.touches == nullptr) simulation_.touches = &interactions_;
  if (world::currentRoom(game) == nullptr) throw Error("main loop with no starting room");
}

FrameOutcome MainLoop::frame(double elapsedMs, const FrameConditions& conditions) {
  if (failure_) return {};
  try {
    return simulate(elapsedMs, conditions);
  } catch (const std::exception& cause) {
    failure_.emplace("Error caught in main loop tick", cause);
    return {};
  }
}

FrameOutcome MainLoop::simulate(double elapsedMs, const FrameConditions& conditions) {
  world::GameState& game = simulation_.game;
  const double coefficient = speedCoefficient(game, conditions.topMenu, conditions.gameSpeed);
  // Elapsed time is capped before scaling: 250 ms at speed 1.2 yields 120 ms simulated.
  FrameOutcome outcome{std::min(elapsedMs, kMaxFrameMs) * coefficient, 0};
  const bool paused = conditions.topMenu == TopMenu::other;
  if (!paused) advanceCameraTransition(game, outcome.simulatedMs);
  // With zero simulated time, swaps and physics are skipped and zero sub-steps are reported.
  if (outcome.simulatedMs != 0) {
    handleSwopInput(simulation_);
    outcome.subSteps = runFramePhysics(simulation_, outcome.simulatedMs);
  }
  return outcome;
}

}  // namespace twinnel::sim
