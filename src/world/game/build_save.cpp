#include "world/game/build_save.h"

#include "world/error.h"
#include "world/game/saved_rooms.h"
#include "world/room/room_json.h"
#include "world/room/room_operations.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

// The saved fields of the game state, each room written out in full for every character in it.
Json savedFieldsJson(const GameState& state) {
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

void removePickup(SavedGame& save, const GameState& state, const PickupOrigin& origin) {
  const auto pickerRoom = state.characterRooms.find(origin.characterPickingUp);
  if (pickerRoom == state.characterRooms.end()) {
    throw Error("how are we saving from a pickup if the character picking up is not in any room?");
  }
  changeSavedRooms(save, pickerRoom->second->id, [&origin](LiveRoom& room) {
    const ItemHandle pickup = room.find(origin.pickupId);
    if (pickup != kNoItem) removeItemFromRoom(room, pickup);
  });
}

}  // namespace

SavedGame buildSave(const GameState& state, const GameInPlay& gameInPlay, double saveTime,
                    const std::optional<PickupOrigin>& pickupOrigin) {
  const Json written = {{"saveTime", saveTime}, {"gameState", savedFieldsJson(state)}, {"gameInPlay", toJson(gameInPlay)}};
  // Through text, so the copy holds only what JSON can: not-finite numbers come back as null.
  SavedGame save = savedGameFromJson(Json::parse(written.dump()));
  if (pickupOrigin) removePickup(save, state, *pickupOrigin);
  return save;
}

}  // namespace twinnel::world
