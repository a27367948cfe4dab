/*
 * Rounds free items onto whole pixels at the end of a sub-step. snapToPixels walks the room in
 * item order and hands each free item to snapItem. snapItem skips items moved sideways at this
 * room time and keeps the height of items moved vertically. It moves an item only when the rounded
 * box overlaps nothing solid for it.
 */
#include "sim/snap_to_pixels.h"

#include <cmath>

#include "world/geometry/boxes.h"
#include "world/room/room_operations.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

using world::ItemHandle;
using world::LiveItem;
using world::LiveRoom;

namespace {

// Halves round towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

bool isWhole(double value) { return std::floor(value) == value; }

void snapItem(LiveRoom& room, ItemHandle handle, world::Neighbourhood& scratch) {
  const LiveItem& item = room.item(handle);
  const world::ActedOnAt& acted = item.state.actedOnAt;
  const bool actedNow = acted.roomTime == room.roomTime;
  if (actedNow && acted.actedInXY) return;
  // Height may round unless something acted on the item vertically at this very room time.
  const bool mayRoundZ = !actedNow || !acted.actedInZ;
  const world::Box& box = item.box();
  if (isWhole(box.x) && isWhole(box.y) && (!mayRoundZ || isWhole(box.z))) return;
  const world::Xyz target{roundHalfUp(box.x), roundHalfUp(box.y), mayRoundZ ? roundHalfUp(box.z) : box.z};
  // The rounded box is tested against the other items that are solid for this one; on any overlap
  // the item keeps its fractional place.
  const bool blocked = world::anyOverlapping(
      room, world::boxMovedTo(target, box), handle,
      [&](const LiveItem& other) { return world::isSolidFor(other, &item); }, scratch);
  if (!blocked) world::setItemPosition(room, handle, target);
}

}  // namespace

void snapToPixels(LiveRoom& room, world::Neighbourhood& scratch) {
  for (const ItemHandle handle : room.itemsInOrder()) {
    if (world::isFreeItem(room.item(handle))) snapItem(room, handle, scratch);
  }
}

}  // namespace twinnel::sim
