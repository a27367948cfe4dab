/*
 * Handles an item touching the out-of-bounds box. A character in its death action is ignored; any
 * other item is logged and removed, and a removed character then restarts through loseLife with a
 * change of zero.
 */
#include "sim/interactions/out_of_bounds.h"

#include <iostream>
#include <utility>

#include "sim/lives/lose_life.h"
#include "world/room/room_operations.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

void leaveTheWorld(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item) {
  const world::LiveItem& leaving = room.item(item);
  const bool character = world::isCharacterType(leaving.type);
  if (character && std::get<world::CharacterPayload>(leaving.payload).action == world::CharacterAction::death) return;
  std::clog << "an item of type " << world::nameOf(leaving.type) << " touched out of bounds and is being "
            << (character ? "reset" : "deleted") << "\n";
  // The item is taken out first because loseLife expects a character already removed from its
  // room.
  world::LiveItem removed = world::removeItemFromRoom(room, item);
  if (character) loseLife(simulation, room, std::move(removed), 0);
}

}  // namespace twinnel::sim
