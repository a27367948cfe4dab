#pragma once

#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// How long after stepping off a support an item still counts as standing on it.
inline constexpr double kCoyoteMs = 1000.0 / 12;

// What the item stands on for walking and jumping: its support, or for a short while after
// walking off one (not after jumping) that previous support, while it is still in the room.
world::ItemHandle effectiveStandingOn(const world::LiveRoom& room, world::ItemHandle item);

}  // namespace twinnel::sim
