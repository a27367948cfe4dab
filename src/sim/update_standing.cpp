/*
 * Re-checks, at the end of a sub-step, every rider of every item that has riders. A rider that no
 * longer rests on its support is detached and attached to whatever support findSupport picks, or
 * left with none. An exception raised while checking one support is rethrown, wrapped with that
 * support's id.
 */
#include "sim/update_standing.h"

#include <exception>
#include <string>

#include "world/error.h"
#include "world/room/standing.h"

namespace twinnel::sim {

using world::ItemHandle;
using world::LiveRoom;

namespace {

void recheckRiders(LiveRoom& room, ItemHandle support) {
  // Riders leave the list as they step off, so the index advances only past those that stay.
  std::size_t index = 0;
  while (index < room.item(support).state.stoodOnBy.size()) {
    const ItemHandle rider = room.item(support).state.stoodOnBy[index];
    if (world::isStandingOn(room.item(rider), room.item(support))) {
      ++index;
      continue;
    }
    world::stopStandingOn(room, rider);
    // The search runs over every item in room order, not only the support just left, so a rider
    // may move to any item in the room.
    const ItemHandle next = world::findSupport(room, rider, room.itemsInOrder());
    if (next != world::kNoItem) world::startStandingOn(room, rider, next);
  }
}

}  // namespace

void updateStandingOn(LiveRoom& room) {
  for (const ItemHandle support : room.itemsInOrder()) {
    if (room.item(support).state.stoodOnBy.empty()) continue;
    try {
      recheckRiders(room, support);
    } catch (const std::exception& error) {
      throw Error("could not update standing on for item \"" + room.item(support).id + "\"", error);
    }
  }
}

}  // namespace twinnel::sim
