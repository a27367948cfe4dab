/*
 * Decides what the bag may take and finds each item's highlight flag. isCarriable combines a type
 * test with a deadliness check that only a shielded carrier passes; the type test looks into
 * slider and monster configs for pucks and the listed monster kinds. wouldPickUpNextFlag finds the
 * flag by probing, at compile time, whichever payload alternative the item holds.
 */
#include "sim/teamwork/carriable.h"

#include <variant>

#include "sim/characters/character_status.h"
#include "sim/deadly.h"

namespace twinnel::sim {

namespace {

using world::ItemType;
using world::MonsterKind;

bool isCarriableMonster(MonsterKind which) {
  switch (which) {
    case MonsterKind::dalek:
    case MonsterKind::turtle:
    case MonsterKind::elephantZozo:
    case MonsterKind::homingBot:
    case MonsterKind::helicopterBug: return true;
    default: return false;
  }
}

bool isCarriableType(const world::LiveItem& item) {
  switch (item.type) {
    case ItemType::portableBlock:
    case ItemType::spring:
    case ItemType::sceneryPlayer:
    case ItemType::sceneryCrown:
    case ItemType::portableTeleporter:
    case ItemType::pickup: return true;
    case ItemType::slidingBlock: {
      // A sliding block whose config is not a sliding-block config counts as not carriable.
      const auto* sliding = std::get_if<world::SlidingBlockConfig>(&item.config);
      return sliding != nullptr && sliding->style == world::SlidingBlockStyle::puck;
    }
    case ItemType::monster: {
      const auto* monster = std::get_if<world::MonsterConfig>(&item.config);
      return monster != nullptr && isCarriableMonster(monster->which);
    }
    default: return false;
  }
}

}  // namespace

bool isCarriable(const world::LiveItem& item, const world::CharacterPayload& carrier) {
  return isCarriableType(item) && (!isDeadly(item) || isShielded(carrier));
}

bool* wouldPickUpNextFlag(world::LiveItem& item) {
  return std::visit(
      [](auto& payload) -> bool* {
        // Any payload alternative with a wouldPickUpNext member yields its address and all others
        // yield null, so callers must check before writing through it.
        if constexpr (requires { payload.wouldPickUpNext; }) {
          return &payload.wouldPickUpNext;
        } else {
          return nullptr;
        }
      },
      item.payload);
}

}  // namespace twinnel::sim
