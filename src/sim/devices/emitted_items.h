#pragma once

#include <string_view>

#include "world/catalogue/item_type.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Emitted items are named type + "/" + emitter id + "-" + count + "-" + room time, which is how
// an emitter knows its own among the room's items.
bool isEmittedBy(std::string_view itemId, world::ItemType type, std::string_view emitterId);

// How many items of the type that the emitter made are in the room now.
std::size_t countEmittedBy(const world::LiveRoom& room, world::ItemType type, std::string_view emitterId);

}  // namespace twinnel::sim
