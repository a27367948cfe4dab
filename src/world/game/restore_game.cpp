#include "world/game/restore_game.h"

#include <memory>

#include "world/error.h"
#include "world/game/save_upgrade.h"
#include "world/room/room_json.h"

namespace twinnel::world {

namespace {

std::shared_ptr<LiveRoom> restoredRoom(nlohmann::json room) {
  upgradeSavedRoom(room);
  return liveRoomFromJson(room);
}

// Saving wrote a room shared by zozo and viroz twice; they play in one object again.
void shareCommonRoom(std::map<CharacterName, std::shared_ptr<LiveRoom>>& rooms) {
  const auto zozo = rooms.find(CharacterName::zozo);
  const auto viroz = rooms.find(CharacterName::viroz);
  if (zozo != rooms.end() && viroz != rooms.end() && zozo->second->id == viroz->second->id) {
    viroz->second = zozo->second;
  }
}

}  // namespace

GameState restoredGameState(const SavedGame& save) {
  const SavedGameState& saved = save.gameState;
  GameState state;
  for (const auto& [character, room] : saved.characterRooms) {
    try {
      state.characterRooms.emplace(character, restoredRoom(room));
    } catch (const std::exception& cause) {
      throw Error("cannot restore the room of " + std::string(nameOf(character)), cause);
    }
  }
  shareCommonRoom(state.characterRooms);
  state.currentCharacterName = saved.currentCharacterName;
  state.entryState = saved.entryState;
  state.pickupsCollected = saved.pickupsCollected;
  state.gameTime = saved.gameTime;
  state.previousPlayable = saved.previousPlayable;
  state.targetCameraAngle = saved.targetCameraAngle.value_or(kDefaultCameraAngle);
  return state;
}

}  // namespace twinnel::world
