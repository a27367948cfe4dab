#pragma once

#include "sim/devices/user_settings.h"
#include "sim/move_scratch.h"
#include "sim/player_controls.h"
#include "sim/touch_handler.h"
#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

struct Simulation;

// What the mechanics of one item see in one sub-step.
struct MechanicsContext {
  world::GameState& game;
  world::LiveRoom& room;
  double dt = 0;
  // The player's input; null unless the item is the current character.
  PlayerControls* controls = nullptr;
  // Campaign progress, which some monsters heed; null reads as nothing liberated yet.
  const world::GameInPlay* gameInPlay = nullptr;
  // Where in-store devices act; null: they do nothing.
  UserSettings* settings = nullptr;
  // For mechanics that move items at once: where their touches go, and the scratch memory the
  // moves reuse. The scratch is free while mechanics run.
  TouchHandler* touches = nullptr;
  MoveScratch* moveScratch = nullptr;
  // For the mechanic that takes a character to another room; null: characters stay put.
  Simulation* simulation = nullptr;

  bool isCurrentCharacter() const { return controls != nullptr; }
  // Whether the player is pressing the action for this item: only the current character hears.
  bool pressing(PlayAction action) const { return controls != nullptr && controls->press(action) != Press::released; }
  bool planetLiberated(world::Planet planet) const;
};

}  // namespace twinnel::sim
