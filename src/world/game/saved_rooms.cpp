#include "world/game/saved_rooms.h"

#include "world/room/room_json.h"

namespace twinnel::world {

void changeSavedRooms(SavedGame& save, std::string_view roomId, const std::function<void(LiveRoom&)>& change) {
  for (auto& [character, savedRoom] : save.gameState.characterRooms) {
    if (savedRoom.value("id", std::string()) != roomId) continue;
    const auto room = liveRoomFromJson(savedRoom);
    change(*room);
    savedRoom = toJson(*room);
  }
}

}  // namespace twinnel::world
