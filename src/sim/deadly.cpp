/*
 * Classifies items as deadly to touch from their type and, for some types, from their payload or
 * config.
 */
#include "sim/deadly.h"

#include <variant>

namespace twinnel::sim {

using world::ItemType;

bool isDeadly(const world::LiveItem& item) {
  switch (item.type) {
    case ItemType::monster: {
      const auto* monster = std::get_if<world::MonsterPayload>(&item.payload);
      // A monster without a monster payload is not deadly.
      return monster != nullptr && monster->activated;
    }
    case ItemType::deadlyBlock: {
      const auto* block = std::get_if<world::DeadlyBlockPayload>(&item.payload);
      // A deadly block without its payload counts as deadly; only an explicit disabled flag makes
      // it harmless.
      return block == nullptr || !block->disabled;
    }
    case ItemType::moveableDeadly:
    case ItemType::slidingDeadly: return true;
    case ItemType::floor: {
      const auto* floor = std::get_if<world::FloorConfig>(&item.config);
      return floor != nullptr && floor->floorType == world::FloorType::deadly;
    }
    default: return false;
  }
}

}  // namespace twinnel::sim
