#pragma once

#include <string>
#include <string_view>

#include "world/catalogue/room_description.h"
#include "world/geometry/records.h"

// Which part of a room a floor position belongs to. The map draws one cell per sub-room and
// the cheats jump to a sub-room by name.

namespace twinnel::world {

// True when the block position lies in sub-room `subRoomId` of `room`: always for "*" and for
// rooms without named sub-rooms, otherwise when `from` <= position < `to` along x and y.
bool isInSubRoom(const RoomDescription& room, std::string_view subRoomId, const Xy& blockPosition);

// How many blocks `blockPosition` lies outside the floor area, summed over x and y; 0 inside.
// A position at or beyond `to` counts one block more than its distance past `to`.
double distanceToFloorArea(const FloorArea& area, const Xy& blockPosition);

// The sub-room a block position belongs to: "*" without named sub-rooms, else the first one
// holding it, else the nearest, the first of equals winning. Fails with "item not found in
// any subroom of " + room id when the room's sub-room map is empty.
std::string subRoomOf(const RoomDescription& room, const Xy& blockPosition);

// The same for a position in pixels.
std::string subRoomOfFine(const RoomDescription& room, const Xy& pixelPosition);

}  // namespace twinnel::world
