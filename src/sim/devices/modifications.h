#pragma once

#include <optional>
#include <span>
#include <vector>

#include "world/catalogue/config_parts.h"
#include "world/catalogue/item_enums.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Applies a device's `modifies` list for its new setting to the items of the room it names.
// Every switch reached is toggled in turn and applies its own list; no item is changed twice by
// one toggle, and the device itself is never changed by its own list.
void applyModifications(world::LiveRoom& room, const std::optional<std::vector<world::Modification>>& modifications,
                        world::SwitchSetting setting, world::ItemHandle source);

// Flips an in-room switch and applies its modifications with the new setting.
void toggleInRoomSwitch(world::LiveRoom& room, world::ItemHandle switchItem);

world::SwitchSetting toggled(world::SwitchSetting setting);

}  // namespace twinnel::sim
