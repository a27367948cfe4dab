#pragma once

#include "sim/devices/user_settings.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// A touch toggles the switch unless it was already touched in the last 100 ms, so that
// continuous contact toggles it once. An in-room switch flips its setting and applies its
// modifications; an in-store switch flips the user setting at its path, and fails with
// "in-store switch <id> has no path" when it names none.
void touchSwitch(world::LiveRoom& room, world::ItemHandle switchItem, UserSettings& settings);

}  // namespace twinnel::sim
