#include "sim/characters/jump_off.h"

#include <variant>

#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

const world::TeleporterConfig* teleporterConfig(const world::LiveItem& item) {
  if (const auto* fixed = std::get_if<world::TeleporterConfig>(&item.config)) return fixed;
  return std::get_if<world::PortableTeleporterConfig>(&item.config);
}

bool givesScroll(const world::LiveItem& item) {
  const auto* pickup = std::get_if<world::PickupConfig>(&item.config);
  return pickup != nullptr && pickup->gives == world::PickupKind::scroll;
}

bool isAirborneCharacter(const world::LiveItem& item) {
  return world::isCharacterType(item.type) && item.free && item.free->standingOn == world::kNoItem;
}

}  // namespace

bool isActiveTeleporter(const world::LiveItem& item) {
  const world::TeleporterConfig* teleporter = teleporterConfig(item);
  return teleporter != nullptr && !teleporter->activatedOnStoreValue;
}

bool canJumpOff(const world::LiveItem& support) {
  return !isActiveTeleporter(support) && !givesScroll(support) && !isAirborneCharacter(support);
}

}  // namespace twinnel::sim
