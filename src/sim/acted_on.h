#pragma once

#include "world/geometry/records.h"
#include "world/room/item_ref.h"
#include "world/room/live_item.h"

// The records of who moved or touched an item, and of new contacts, kept per room time. Their
// sets are cleared rather than replaced, so once grown they are reused without allocating.

namespace twinnel::sim {

// Along which axes a displacement acts.
struct ActedAxes {
  bool xy = false;
  bool z = false;
};

constexpr ActedAxes actedAxesOf(const world::Xyz& displacement) {
  return {displacement.x != 0 || displacement.y != 0, displacement.z != 0};
}

// Within one room time the actors and axes accumulate; a new room time starts the record afresh.
// An empty actor marks the item as moving by itself.
void markActedOn(world::LiveItem& item, double roomTime, world::ItemRef actor, ActedAxes axes);

// Adds `other` to the contacts made at this room time, starting the record afresh at a new one.
void recordContact(world::CollidedWith& contacts, double roomTime, world::ItemRef other);

}  // namespace twinnel::sim
