#pragma once

#include "world/build/described_item.h"
#include "world/build/room_layout.h"
#include "world/room/live_item.h"

namespace twinnel::world {

// A wall: one block thick, just outside the floor, as long as its tiles and unboundedly tall.
LiveItem wallItem(const DescribedItem& wall, const WallConfig& config);

// A floor: three blocks deep with its top at floor level, widened by half a block under the
// doors on its edges when it is at ground level.
LiveItem floorItem(const DescribedItem& floor, const FloorConfig& config, const RoomLayout& layout);

}  // namespace twinnel::world
