#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/move_scratch.h"
#include "sim/player_controls.h"
#include "sim/step_start.h"
#include "sim/touch_handler.h"
#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/game/saved_game.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// Where the simulation reports what happens beyond the room itself: to the characters' lives
// and to the campaign's progress, which the store keeps. Listeners take what they need.
class SimulationEvents {
 public:
  virtual ~SimulationEvents() = default;
  // The character's dying animation ran out and it left the room: it loses a life.
  virtual void characterExpired(world::ItemType characterType) = 0;
  virtual void crownCollected(world::Planet /*planet*/) {}
  virtual void scrollRead(const world::PickupConfig& /*scroll*/) {}
  virtual void reincarnationPointSaved(std::shared_ptr<const world::SavedGame> /*point*/) {}
  // Something worth keeping happened: the game should be saved as it now stands.
  virtual void saveDue() {}
};

// Everything a sub-step works with: the game, the player's input, where touches and events go,
// and the scratch memory the passes reuse so that ticking allocates nothing once warmed up.
struct Simulation {
  Simulation(world::GameState& game_, PlayerControls& controls_, TouchHandler* touches_ = nullptr,
             SimulationEvents* events_ = nullptr)
      : game(game_), controls(controls_), touches(touches_), events(events_) {}

  world::GameState& game;
  PlayerControls& controls;
  TouchHandler* touches = nullptr;    // none: touches go unreported
  SimulationEvents* events = nullptr;  // none: events go unreported
  // Campaign progress as the store keeps it; none reads as nothing liberated yet.
  const world::GameInPlay* gameInPlay = nullptr;

  MoveScratch moveScratch;
  StepStart stepStart;
  std::vector<world::ItemRef> tickOrder;
  std::vector<world::ItemHandle> expired;
  std::string tickingItemId;
  // Particles are numbered in the order they appear, for their ids.
  std::uint64_t particlesEmitted = 0;
};

}  // namespace twinnel::sim
