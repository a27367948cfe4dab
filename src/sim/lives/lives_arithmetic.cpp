/*
 * Counts lives, with a partner lending a last life to a character that has run out.
 */
#include "sim/lives/lives_arithmetic.h"

namespace twinnel::sim {

bool hasLivesLeft(const world::Count& lives) { return lives > 0; }

void changeLives(world::PlayableRecord& character, world::PlayableRecord* partner, double change) {
  character.lives = character.lives.plus(change);
  if (hasLivesLeft(character.lives) || partner == nullptr || !(partner->lives >= 2)) return;
  // Example: a partner with 3 lives pays 2 and keeps 1; a partner with exactly 2 pays 1 and keeps
  // 1.
  const bool canSpareTwo = partner->lives > 2;
  character.lives = world::Count{1, false};
  partner->lives = partner->lives.plus(canSpareTwo ? -2 : -1);
}

}  // namespace twinnel::sim
