#pragma once

#include "world/game/game_state.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Adds `dt` to the game's and the room's clocks and to the clock of every character that
// lives through it: the current character (both halves of twinnel), and the other playable
// too while it shares the current character's room.
void advanceTimes(world::GameState& game, world::LiveRoom& room, double dt);

}  // namespace twinnel::sim
