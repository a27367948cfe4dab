#pragma once

#include "world/room/item_payloads.h"
#include "world/room/live_values.h"

namespace twinnel::sim {

// Adds `change` to the character's lives; infinite lives never change. A character left with
// none borrows one from its partner (none when out of play) while the partner has two or more:
// the partner pays two for it when it can spare them, one when that leaves it its last.
void changeLives(world::PlayableRecord& character, world::PlayableRecord* partner, double change);

// Whether a character with these lives is still in play.
bool hasLivesLeft(const world::Count& lives);

}  // namespace twinnel::sim
