/*
 * Chooses the portal an arriving character lands at. It scans the room's items in order and takes
 * the first portal a predicate accepts. portalBack matches on the destination room, the named door
 * and an exactly reversed direction. levelSelectPortal tries a chain of ever looser predicates and
 * keeps the first that finds anything.
 */
#include "sim/travel/destination_portal.h"

#include <variant>

#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

const world::PortalPayload* portalOf(const world::LiveItem& item) { return std::get_if<world::PortalPayload>(&item.payload); }

bool leadsTo(const world::PortalPayload& portal, std::string_view roomId) { return portal.toRoom == roomId; }

// A portal whose direction has any vertical part leads through a floor or ceiling rather than a
// doorway.
bool isDoorway(const world::PortalPayload& portal) { return portal.direction.z == 0; }

// The first portal of the room that `matches`, in the room's order.
template <typename Predicate>
world::ItemHandle firstPortal(const world::LiveRoom& room, Predicate&& matches) {
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    const world::PortalPayload* portal = portalOf(item);
    if (portal != nullptr && matches(item, *portal)) return handle;
  }
  return world::kNoItem;
}

}  // namespace

world::ItemHandle portalBack(const world::LiveRoom& room, std::string_view fromRoomId, const world::LiveItem& source) {
  const world::PortalPayload* from = portalOf(source);
  // A source that is not a portal has no portal back.
  if (from == nullptr) return world::kNoItem;
  // For example, a source facing {1,0,0} matches only a portal whose direction equals {-1,0,0};
  // the match must be exact, not merely opposite in sign.
  const world::Xyz back = world::scaleXyz(from->direction, -1);
  return firstPortal(room, [&](const world::LiveItem& item, const world::PortalPayload& portal) {
    return leadsTo(portal, fromRoomId) && (!from->toDoor || item.jsonItemId == from->toDoor) &&
           world::xyzEqual(portal.direction, back);
  });
}

world::ItemHandle levelSelectPortal(const world::LiveRoom& room, std::string_view fromRoomId) {
  const auto any = [](const world::LiveItem&, const world::PortalPayload&) { return true; };
  const auto doorBack = [&](const world::LiveItem&, const world::PortalPayload& portal) {
    return leadsTo(portal, fromRoomId) && isDoorway(portal);
  };
  const auto door = [](const world::LiveItem&, const world::PortalPayload& portal) { return isDoorway(portal); };
  const auto up = [](const world::LiveItem&, const world::PortalPayload& portal) { return portal.direction.z > 0; };
  // All three searches run before the loop, which then picks the first one that found something,
  // in priority order.
  for (const world::ItemHandle found : {firstPortal(room, doorBack), firstPortal(room, door), firstPortal(room, up)}) {
    if (found != world::kNoItem) return found;
  }
  // With no door and no upward portal, this falls back to the first portal of any kind, such as
  // one pointing down.
  return firstPortal(room, any);
}

}  // namespace twinnel::sim
