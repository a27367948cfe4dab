#include "world/game/build_save.h"

#include <map>
#include <utility>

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
  SavedGameState saved = savedGameStateOf(state);
  // The rooms are written out on demand, each as if written and read back. The rest is small:
  // it goes through its written form now, to hold only what a save's text can.
  std::map<CharacterName, SavedRoom> rooms = std::exchange(saved.characterRooms, {});
  Json written = {{"saveTime", saveTime}, {"gameState", toJson(saved)}, {"gameInPlay", toJson(gameInPlay)}};
  keepOnlyWhatTextHolds(written);
  SavedGame save = savedGameFromJson(written);
  save.gameState.characterRooms = std::move(rooms);
  if (pickupOrigin) removePickup(save, state, *pickupOrigin);
  return save;
}

}  // namespace twinnel::world
