#pragma once

#include "world/geometry/records.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

struct Simulation;

// A character meets another item: deadly things kill it, pick-ups are taken, portals take it
// out of the room when it moves outwards through them (`movement` is its own move so far, zero
// when it was the one touched), and anything but the floor and a doorway's parts ends its walk
// through a door.
void characterContact(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                      world::ItemHandle other, const world::Xyz& movement);

// Before a character's mechanics run: standing on something deadly or on spikes kills it, and so
// does something deadly standing on it. `item` is the item about to tick.
void contactWhileStanding(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item);

// After an item's mechanics: characters take the pick-ups they stand on (or that rest on
// them), supports whose vanishing rule the rider sets off vanish, and riders that vanish at a
// touch of their support do so.
void standingEffects(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item);

}  // namespace twinnel::sim
