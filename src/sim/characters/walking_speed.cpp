/*
 * Picks which speed pair a walking character uses, then whether its ground or air figure applies.
 */
#include "sim/characters/walking_speed.h"

#include "sim/characters/character_payload.h"
#include "sim/characters/character_status.h"

namespace twinnel::sim {

const MovementSpeeds& walkingSpeedClass(const world::LiveItem& character, bool supported, bool falling) {
  switch (character.type) {
    // A falling twinnel takes zozo's speeds; rising or standing, it takes viroz' speeds.
    case world::ItemType::twinnel: return falling ? kZozoSpeeds : kVirozSpeeds;
    case world::ItemType::zozo:
      return supported && hasFastSteps(characterPayload(character)) ? kVirozSpeeds : kZozoSpeeds;
    // Every other type reaching here gets viroz' speeds.
    default: return kVirozSpeeds;  // viroz
  }
}

double maxWalkingSpeed(const world::LiveItem& character, bool supported, bool falling) {
  const MovementSpeeds& speeds = walkingSpeedClass(character, supported, falling);
  return supported ? speeds.ground : speeds.air;
}

}  // namespace twinnel::sim
