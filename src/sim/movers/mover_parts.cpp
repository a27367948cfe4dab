/*
 * Builds the MoverParts view over a monster's or a moving platform's payload and config, so the
 * mover rules read and write the same walking state through references whichever kind of item it
 * is. Platform movement values are mapped onto the monster movement values of the same name, and
 * the ground speed is looked up once when the view is built.
 */
#include "sim/movers/mover_parts.h"

#include "sim/characters/speed_table.h"
#include "sim/movers/unknown_value.h"
#include "world/error.h"

namespace twinnel::sim {

namespace {

using world::MonsterMovement;

// The four platform movements each map to the monster movement of the same name; any other value
// can only be corrupted and throws with its number.
MonsterMovement platformPattern(world::PlatformMovement movement) {
  switch (movement) {
    case world::PlatformMovement::clockwise: return MonsterMovement::clockwise;
    case world::PlatformMovement::anticlockwise: return MonsterMovement::anticlockwise;
    case world::PlatformMovement::backForth: return MonsterMovement::backForth;
    case world::PlatformMovement::forwards: return MonsterMovement::forwards;
  }
  throwUnknownValue(movement);
}

double groundSpeedOf(const world::LiveItem& item) { return speedsOf(item).value().ground; }

}  // namespace

MoverParts moverParts(world::LiveItem& item) {
  const double speed = groundSpeedOf(item);
  // The returned references point into this item's payload, so the view stays usable only while
  // the item and its payload stay in place.
  if (auto* monster = std::get_if<world::MonsterPayload>(&item.payload)) {
    const auto& config = std::get<world::MonsterConfig>(item.config);
    return {item,
            config.movement,
            config.activated,
            monster->activated,
            monster->everActivated,
            monster->facing,
            monster->durationOfTouch,
            &monster->timeOfLastDirectionChange,
            monster->busyLickingDoughnutsOffFace,
            speed};
  }
  if (auto* platform = std::get_if<world::MovingPlatformPayload>(&item.payload)) {
    const auto& config = std::get<world::MovingPlatformConfig>(item.config);
    // Platforms get no direction-change timestamp and are never busy licking doughnuts.
    return {item,
            platformPattern(config.movement),
            config.activated,
            platform->activated,
            platform->everActivated,
            platform->facing,
            platform->durationOfTouch,
            nullptr,
            false,
            speed};
  }
  throw Error(item.id + " is not a monster or moving platform");
}

// True when the item is not free or rests on nothing; the walking patterns stop a mover in that
// case.
bool standsOnNothing(const world::LiveItem& item) {
  return !item.free || item.free->standingOn == world::kNoItem;
}

}  // namespace twinnel::sim
