#pragma once

#include "sim/simulation_events.h"
#include "world/game/game_state.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Starts the character's death unless it is dying already, is shielded or died moments ago:
// its action becomes `death` until 720 ms from now, the loss is reported with the lives both
// characters had, and the game is due to be saved. Answers whether the death started.
bool startDying(const world::GameState& game, world::LiveRoom& room, world::ItemHandle character,
                SimulationEvents* events);

}  // namespace twinnel::sim
