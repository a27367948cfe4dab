/*
 * Turns the running game state into its saved form, and from that into JSON. It keeps the current
 * character, rooms, entry states, pickups, time, previous playable and camera target, and leaves
 * out the camera turn.
 */
#include "world/game/game_state_json.h"

#include <map>

namespace twinnel::world {

SavedGameState savedGameStateOf(const GameState& state) {
  SavedGameState saved;
  saved.currentCharacterName = state.currentCharacterName;
  // Keyed by room object, so a room shared by two characters is converted only once.
  std::map<const LiveRoom*, SavedRoom> copies;
  for (const auto& [character, room] : state.characterRooms) {
    auto copy = copies.find(room.get());
    if (copy == copies.end()) copy = copies.emplace(room.get(), SavedRoom::ofLiveRoom(*room)).first;
    saved.characterRooms.emplace(character, copy->second);
  }
  saved.entryState = state.entryState;
  saved.pickupsCollected = state.pickupsCollected;
  saved.gameTime = state.gameTime;
  saved.previousPlayable = state.previousPlayable;
  saved.targetCameraAngle = state.targetCameraAngle;
  return saved;
}

nlohmann::json gameStateJson(const GameState& state) { return toJson(savedGameStateOf(state)); }

}  // namespace twinnel::world
