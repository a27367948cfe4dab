#pragma once

#include <nlohmann/json.hpp>

#include "world/game/game_state.h"
#include "world/game/saved_game.h"

namespace twinnel::world {

// The saved fields of the game state, each character's room as a copy written out on demand;
// a room shared by both characters is copied once and written out for each.
SavedGameState savedGameStateOf(const GameState& state);

// The saved fields of the game state as JSON: every room written out in full for each
// character in it, numbers that are not finite as null, no spatial index and no camera turn.
// The headless game dumps it for scripts to inspect.
nlohmann::json gameStateJson(const GameState& state);

}  // namespace twinnel::world
