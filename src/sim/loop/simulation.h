#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/move_scratch.h"
#include "sim/devices/user_settings.h"
#include "sim/player_controls.h"
#include "sim/simulation_events.h"
#include "sim/step_start.h"
#include "sim/touch_handler.h"
#include "world/build/build_inputs.h"
#include "world/campaign/campaign.h"
#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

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
  // Where in-store switches and buttons act; none: they do nothing.
  UserSettings* settings = nullptr;
  // Where the rooms characters move into are built from; none: no room can be entered.
  const world::Campaign* campaign = nullptr;
  world::BuildSettings buildSettings;

  MoveScratch moveScratch;
  StepStart stepStart;
  std::vector<world::ItemRef> tickOrder;
  std::vector<world::ItemHandle> expired;
  std::string tickingItemId;
  // Particles are numbered in the order they appear, for their ids.
  std::uint64_t particlesEmitted = 0;
};

}  // namespace twinnel::sim
