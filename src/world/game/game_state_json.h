#pragma once

#include <nlohmann/json.hpp>

#include "world/game/game_state.h"

namespace twinnel::world {

// The saved fields of the game state as JSON: every room written out in full for each
// character in it, numbers that are not finite as null, no spatial index and no camera turn.
// Saves are made of it, and the headless game dumps it for scripts to inspect.
nlohmann::json gameStateJson(const GameState& state);

}  // namespace twinnel::world
