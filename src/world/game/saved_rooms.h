#pragma once

#include <functional>
#include <string_view>

#include "world/game/saved_game.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// Applies `change` to every saved copy of the room with that id, each read as a live room
// with its index and written back.
void changeSavedRooms(SavedGame& save, std::string_view roomId, const std::function<void(LiveRoom&)>& change);

}  // namespace twinnel::world
