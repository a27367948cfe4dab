#pragma once

#include "world/catalogue/config_parts.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

struct Simulation;
struct Touch;

// Whether a vanishing rule lets an item of this type set it off.
bool setsOff(const world::Disappearing& rule, world::ItemType type);

// Removes the item from the room and leaves a puff of bubbles in every block it filled, each
// lasting between 540 and 900 ms.
void disappear(world::LiveRoom& room, world::ItemHandle item);

// The mover has met the touched item: the touched item vanishes when its rule lets the mover
// set it off. A character landing on a block that vanishes under it still gets to walk and
// jump from that block in this sub-step.
void disappearOnTouch(Simulation& simulation, world::LiveRoom& room, world::ItemHandle mover,
                      world::ItemHandle touched, const world::Xyz& movementVector, double dt);

}  // namespace twinnel::sim
