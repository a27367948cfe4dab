#pragma once

#include "world/game/game_state.h"
#include "world/game/saved_game.h"

namespace twinnel::world {

// The game state a save holds: its rooms brought to the current form and read back with fresh
// spatial indexes, one room object again where zozo and viroz were in the same room, and
// `targetCameraAngle` (1, 0) when the save has none. `cameraTransition` is not part of a save
// and is left out. A room holding a box that the game cannot have made (of negative size, or
// larger than any room) is refused.
GameState restoredGameState(const SavedGame& save);

}  // namespace twinnel::world
