#include "world/game/game_state_json.h"

#include "world/game/saved_game.h"
#include "world/room/room_json.h"

namespace twinnel::world {

nlohmann::json gameStateJson(const GameState& state) {
  SavedGameState saved;
  saved.currentCharacterName = state.currentCharacterName;
  for (const auto& [character, room] : state.characterRooms) saved.characterRooms.emplace(character, toJson(*room));
  saved.entryState = state.entryState;
  saved.pickupsCollected = state.pickupsCollected;
  saved.gameTime = state.gameTime;
  saved.previousPlayable = state.previousPlayable;
  saved.targetCameraAngle = state.targetCameraAngle;
  return toJson(saved);
}

}  // namespace twinnel::world
