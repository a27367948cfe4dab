/*
 * Decides whether a support may be jumped off by ruling out three kinds of item: active
 * teleporters, scroll pickups and airborne characters.
 */
#include "sim/characters/jump_off.h"

#include <variant>

#include "sim/travel/teleporters.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

bool givesScroll(const world::LiveItem& item) {
  const auto* pickup = std::get_if<world::PickupConfig>(&item.config);
  return pickup != nullptr && pickup->gives == world::PickupKind::scroll;
}

bool isAirborneCharacter(const world::LiveItem& item) {
  // Only a free character standing on nothing counts as airborne; a character that is not free is
  // never ruled out here.
  return world::isCharacterType(item.type) && item.free && item.free->standingOn == world::kNoItem;
}

}  // namespace

bool canJumpOff(const world::LiveItem& support, const world::GameInPlay* gameInPlay) {
  return !isActiveTeleporter(support, gameInPlay) && !givesScroll(support) && !isAirborneCharacter(support);
}

}  // namespace twinnel::sim
