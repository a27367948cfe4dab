#pragma once

#include <string_view>

#include "world/room/item_handle.h"
#include "world/room/live_item.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// The portal of `room` a character comes out of after passing through `source` in room
// `fromRoomId`: one leading back there, at the door the source names if it names one, and
// facing exactly the other way. kNoItem when the room has none.
world::ItemHandle portalBack(const world::LiveRoom& room, std::string_view fromRoomId, const world::LiveItem& source);

// Where a level select from `fromRoomId` lands: a door leading back there, else any door, else
// the way up, else any portal; kNoItem in a room without portals.
world::ItemHandle levelSelectPortal(const world::LiveRoom& room, std::string_view fromRoomId);

}  // namespace twinnel::sim
