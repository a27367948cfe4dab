/*
 * Builds a fresh copy of a campaign room and adds the restarting characters to it. When any of
 * them is zozo or the twinnel pair, every hush puppy in the room is then made to disappear.
 */
#include "sim/lives/rebuild_room.h"

#include <optional>
#include <utility>

#include "sim/interactions/hush_puppies.h"
#include "sim/travel/campaign_rooms.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {

std::shared_ptr<world::LiveRoom> rebuildRoomAround(const Simulation& simulation, std::string_view roomId,
                                                   std::vector<world::LiveItem> characters) {
  std::shared_ptr<world::LiveRoom> room = buildCampaignRoom(simulation, roomId, std::nullopt);
  bool scaresPuppies = false;
  for (world::LiveItem& character : characters) {
    scaresPuppies = scaresPuppies || character.type == world::ItemType::zozo ||
                    character.type == world::ItemType::twinnel;
    world::addItemToRoom(*room, std::move(character));
  }
  // The puppies are scared once, after all the characters are in.
  if (scaresPuppies) scareHushPuppies(*room);
  return room;
}

}  // namespace twinnel::sim
