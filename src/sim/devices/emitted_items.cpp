/*
 * Counts the room's items whose createdByEmitter equals the given emitter id, checking every item
 * in room order; items with no maker never match.
 */
#include "sim/devices/emitted_items.h"

#include <algorithm>

namespace twinnel::sim {

std::size_t countEmittedBy(const world::LiveRoom& room, std::string_view emitterId) {
  return static_cast<std::size_t>(std::ranges::count_if(room.itemsInOrder(), [&](world::ItemHandle handle) {
    const auto& maker = room.item(handle).createdByEmitter;
    return maker && *maker == emitterId;
  }));
}

}  // namespace twinnel::sim
