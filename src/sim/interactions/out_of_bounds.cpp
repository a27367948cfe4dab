#include "sim/interactions/out_of_bounds.h"

#include <iostream>

#include "world/room/room_operations.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

bool leaveTheWorld(world::LiveRoom& room, world::ItemHandle item) {
  const world::ItemType type = room.item(item).type;
  const bool character = world::isCharacterType(type);
  std::clog << "an item of type " << world::nameOf(type) << " touched out of bounds and is being "
            << (character ? "reset" : "deleted") << "\n";
  if (!character) world::removeItemFromRoom(room, item);
  return character;
}

}  // namespace twinnel::sim
