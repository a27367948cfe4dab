#pragma once

#include "world/room/live_room.h"

namespace twinnel::sim {

struct Simulation;

// The character takes the pick-up, if it may: the effect applies once, a floating text tells
// what was gained, description pick-ups are recorded as taken for good, and the game is due to
// be saved. The pick-up item stays; its vanishing rule removes it. A pick-up recorded as taken
// already, or one the character may not take, is left alone.
void collectPickup(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                   world::ItemHandle pickup);

}  // namespace twinnel::sim
