/*
 * Decides whether one item may push another and how the overlap is shared between them, reading
 * only the items' types, configs and payloads.
 */
#include "sim/push_rules.h"

#include <variant>

#include "world/room/type_rules.h"

namespace twinnel::sim {

using world::ItemType;
using world::LiveItem;

namespace {

bool isWalkingThroughDoor(const LiveItem& item) {
  const auto* character = std::get_if<world::CharacterPayload>(&item.payload);
  // A character whose payload has autoWalk set counts as walking through a door.
  return character != nullptr && character->autoWalk;
}

bool isSleepingCyberman(const LiveItem& item) {
  const auto* config = std::get_if<world::MonsterConfig>(&item.config);
  const auto* monster = std::get_if<world::MonsterPayload>(&item.payload);
  // A cyberman counts as asleep until it has ever been activated, so switching it off again does
  // not make it pushable.
  return config != nullptr && monster != nullptr && config->which == world::MonsterKind::cyberman &&
         !monster->everActivated;
}

}  // namespace

bool canPush(const LiveItem& pusher, const LiveItem& pushed, bool forceful) {
  if (!world::isFreeItem(pushed)) return false;
  if (!forceful && isWalkingThroughDoor(pushed)) return false;
  if (pusher.type == ItemType::lift &&
      (pushed.type == ItemType::movingPlatform || pushed.type == ItemType::pushableBlock)) {
    return false;
  }
  return !isSleepingCyberman(pushed);
}

world::Xyz pushFactors(const LiveItem& pushed, bool forceful) {
  // The factors are negative because the pushed item moves opposite to the pusher's way out.
  if (forceful) return {-1, -1, -1};
  if (world::isSlidingType(pushed.type)) return {-1, -1, -0.4};
  return {-0.6, -0.6, -0.4};
}

}  // namespace twinnel::sim
