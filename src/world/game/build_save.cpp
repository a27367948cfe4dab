#include "world/game/build_save.h"

#include <cmath>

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

// What JSON text can hold: numbers that are not finite become null, as writing them would.
void keepOnlyWhatTextHolds(Json& value) {
  if (value.is_number_float() && !std::isfinite(value.get<double>())) {
    value = nullptr;
  } else if (value.is_structured()) {
    for (Json& element : value) keepOnlyWhatTextHolds(element);
  }
}

}  // namespace

SavedGame buildSave(const GameState& state, const GameInPlay& gameInPlay, double saveTime,
                    const std::optional<PickupOrigin>& pickupOrigin) {
  Json written = {{"saveTime", saveTime}, {"gameState", gameStateJson(state)}, {"gameInPlay", toJson(gameInPlay)}};
  // The copy holds only what a save's text can, as if it had been written and read back.
  keepOnlyWhatTextHolds(written);
  SavedGame save = savedGameFromJson(written);
  if (pickupOrigin) removePickup(save, state, *pickupOrigin);
  return save;
}

}  // namespace twinnel::world
