/*
 * Finds what a free item counts as standing on; after leaving a support it falls back to that
 * support for kCoyoteMs, unless it jumped.
 */
#include "sim/effective_standing.h"

#include <variant>

namespace twinnel::sim {

namespace {

bool hasJumped(const world::LiveItem& item) {
  const auto* character = std::get_if<world::CharacterPayload>(&item.payload);
  return character != nullptr && character->jumped;
}

}  // namespace

world::ItemHandle effectiveStandingOn(const world::LiveRoom& room, world::ItemHandle item) {
  const world::LiveItem& standing = room.item(item);
  if (!standing.free) return world::kNoItem;
  const world::FreeState& free = *standing.free;
  if (free.standingOn != world::kNoItem) return free.standingOn;
  // For example, with standingOnUntilRoomTime 1000, the previous support counts until room time
  // reaches about 1083.3; items that are not free stand on nothing.
  if (hasJumped(standing) || free.standingOnUntilRoomTime + kCoyoteMs <= room.roomTime) return world::kNoItem;
  return room.handleOf(free.previousStandingOn);
}

}  // namespace twinnel::sim
