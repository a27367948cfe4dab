/*
 * Rewrites every saved room whose id matches: each is parsed into a live room, changed, and stored
 * as newly written JSON.
 */
#include "world/game/saved_rooms.h"

#include "world/room/room_json.h"

namespace twinnel::world {

void changeSavedRooms(SavedGame& save, std::string_view roomId, const std::function<void(LiveRoom&)>& change) {
  for (auto& [character, savedRoom] : save.gameState.characterRooms) {
    if (savedRoom.id() != roomId) continue;
    const auto room = liveRoomFromJson(savedRoom.written());
    change(*room);
    savedRoom = SavedRoom(toJson(*room));
  }
}

}  // namespace twinnel::world
