#include "world/game/build_save.h"

#include "world/error.h"
#include "world/game/game_state_json.h"
#include "world/game/saved_rooms.h"
#include "world/room/room_operations.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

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
  const Json written = {{"saveTime", saveTime}, {"gameState", gameStateJson(state)}, {"gameInPlay", toJson(gameInPlay)}};
  // Through text, so the copy holds only what JSON can: not-finite numbers come back as null.
  SavedGame save = savedGameFromJson(Json::parse(written.dump()));
  if (pickupOrigin) removePickup(save, state, *pickupOrigin);
  return save;
}

}  // namespace twinnel::world
