#pragma once

#include <optional>

#include "sim/loop/simulation.h"
#include "world/game/character_name.h"

namespace twinnel::sim {

// The player's swop, towards `name` or with none given: joins zozo standing idle on viroz into
// twinnel, splits twinnel, or hands control to the other character wherever it is. The
// character now in control has its switch time set, and the game is saved.
void swopCharacters(Simulation& simulation, std::optional<world::CharacterName> name);

}  // namespace twinnel::sim
