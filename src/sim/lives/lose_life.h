#pragma once

#include "sim/loop/simulation.h"
#include "world/room/live_item.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// A character item just taken out of `room`, the room its name still maps to, loses `change`
// lives: −1 when its death has run its course, 0 when it fell out of the world (which leaves its
// lives and its time of death alone). It restarts as it entered the room: in the room itself
// when the other character is there, else in the room built afresh. A character out of lives
// leaves play, unless its partner lends it one; with nobody left in play the loss of all lives
// is reported, otherwise the game is due to be saved.
void loseLife(Simulation& simulation, world::LiveRoom& room, world::LiveItem character, double change);

}  // namespace twinnel::sim
