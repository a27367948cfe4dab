#include "world/build/sub_room_membership.h"

#include <limits>

#include "world/error.h"
#include "world/catalogue/json_codec.h"
#include "world/geometry/units.h"

namespace twinnel::world {

namespace {

// The named sub-rooms of a room, or null when it has none or uses the whole-room form.
const SubRooms* namedSubRooms(const RoomDescription& room) {
  if (!room.meta || !room.meta->subRooms) return nullptr;
  const SubRooms& subRooms = *room.meta->subRooms;
  return isWholeRoomForm(subRooms) ? nullptr : &subRooms;
}

double outsideAlong(double position, double from, double to) {
  if (position >= to) return position - to + 1;
  if (position < from) return from - position;
  return 0;
}

// A sub-room without a floor area lies nowhere: everything is infinitely far from it.
double distanceToSubRoom(const SubRoom& subRoom, const Xy& blockPosition) {
  if (!subRoom.physicalPosition) return std::numeric_limits<double>::infinity();
  return distanceToFloorArea(*subRoom.physicalPosition, blockPosition);
}

}  // namespace

double distanceToFloorArea(const FloorArea& area, const Xy& blockPosition) {
  return outsideAlong(blockPosition.x, area.from.x, area.to.x) + outsideAlong(blockPosition.y, area.from.y, area.to.y);
}

bool isInSubRoom(const RoomDescription& room, std::string_view subRoomId, const Xy& blockPosition) {
  if (subRoomId == kWholeRoomSubRoom) return true;
  const SubRooms* subRooms = namedSubRooms(room);
  if (subRooms == nullptr) return true;
  const auto found = subRooms->find(subRoomId);
  return found != subRooms->end() && distanceToSubRoom(found->second, blockPosition) == 0;
}

std::string subRoomOf(const RoomDescription& room, const Xy& blockPosition) {
  if (room.meta && room.meta->subRooms && room.meta->subRooms->empty()) {
    // The message lists the position and the (empty) sub-room map, as the map tool prints them.
    throw Error("item not found in any subroom of " + room.id + "\n" + nlohmann::json{{"x", numberJson(blockPosition.x)}, {"y", numberJson(blockPosition.y)}}.dump() + "\n{}");
  }
  const SubRooms* subRooms = namedSubRooms(room);
  if (subRooms == nullptr) return std::string(kWholeRoomSubRoom);
  const std::string* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (const auto& [id, subRoom] : *subRooms) {
    const double distance = distanceToSubRoom(subRoom, blockPosition);
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = &id;
      nearestDistance = distance;
    }
    if (distance == 0) break;
  }
  return *nearest;
}

std::string subRoomOfFine(const RoomDescription& room, const Xy& pixelPosition) {
  return subRoomOf(room, {pixelPosition.x / blockSizePx.x, pixelPosition.y / blockSizePx.y});
}

}  // namespace twinnel::world
