#pragma once

#include <optional>

#include "world/game/character_name.h"
#include "world/game/game_state.h"

namespace twinnel::sim {

// Parts twinnel into viroz with zozo standing on her, each with its own records and twinnel's
// bearing. Control goes to `name` when it names one of the two, else to the one that was not
// current before the pair joined. Does nothing unless twinnel is the current character.
void splitCharacters(world::GameState& game, std::optional<world::CharacterName> name);

}  // namespace twinnel::sim
