/*
 * Returns a carried item to a room: putBackCarriedItem moves the item out of the bag, empties the
 * bag and adds the item at the character's position; without a viroz record or with an empty bag
 * it does nothing.
 */
#include "sim/teamwork/put_back.h"

#include <optional>
#include <utility>

#include "sim/characters/character_payload.h"
#include "world/geometry/boxes.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {

void putBackCarriedItem(world::LiveRoom& room, world::LiveItem& character) {
  world::CharacterPayload& payload = characterPayload(character);
  if (!payload.viroz || !payload.viroz->carrying) return;
  world::LiveItem carried = std::move(payload.viroz->carrying->item());
  payload.viroz->carrying.reset();
  world::addItemToRoom(room, std::move(carried), world::boxPosition(character.box()));
}

}  // namespace twinnel::sim
