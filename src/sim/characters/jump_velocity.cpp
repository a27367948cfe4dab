/*
 * Picks one of four precomputed launch speeds: low for viroz outside a big jump and high for every
 * other character, each with a spring variant.
 */
#include "sim/characters/jump_velocity.h"

#include "sim/characters/character_payload.h"

namespace twinnel::sim {

double jumpVelocityOf(const world::LiveItem& character, bool offSpring) {
  const bool jumpsLow = character.type == world::ItemType::viroz && !characterPayload(character).isBigJump;
  if (jumpsLow) return offSpring ? kVirozSpringJump : kVirozJump;
  return offSpring ? kZozoSpringJump : kZozoJump;
}

}  // namespace twinnel::sim
