#pragma once

#include <vector>

#include "world/build/described_item.h"
#include "world/build/room_layout.h"
#include "world/room/live_item.h"

namespace twinnel::world {

// The parts a door becomes: two posts and a lintel, the blocker above, the portal, legs when
// the door floats above the floor, and the zone that ends the walk into the room.
void appendDoorParts(const DescribedItem& door, const DoorConfig& config, const RoomLayout& layout,
                     std::vector<LiveItem>& out);

}  // namespace twinnel::world
