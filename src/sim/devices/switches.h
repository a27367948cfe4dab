#pragma once

#include "sim/devices/user_settings.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// A touch toggles the switch (see toggleSwitch) unless it was already touched in the last
// 100 ms, so that continuous contact toggles it once.
void touchSwitch(world::LiveRoom& room, world::ItemHandle switchItem, UserSettings* settings);

}  // namespace twinnel::sim
