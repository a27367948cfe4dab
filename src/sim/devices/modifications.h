#pragma once

#include <optional>
#include <span>
#include <vector>

#include "sim/devices/user_settings.h"
#include "world/catalogue/config_parts.h"
#include "world/catalogue/item_enums.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Applies a device's `modifies` list for its new setting to the items of the room it names.
// Every switch reached is toggled in turn; no item is changed twice by one toggle, and the
// device itself is never changed by its own list. In-store switches act on `settings` (none:
// they do nothing).
void applyModifications(world::LiveRoom& room, const std::optional<std::vector<world::Modification>>& modifications,
                        world::SwitchSetting setting, world::ItemHandle source, UserSettings* settings);

// Toggles a switch: an in-room one flips its setting and applies its modifications with the new
// setting; an in-store one flips the user setting at its path, and fails with
// "in-store switch <id> has no path" when it names none.
void toggleSwitch(world::LiveRoom& room, world::ItemHandle switchItem, UserSettings* settings);

world::SwitchSetting toggled(world::SwitchSetting setting);

}  // namespace twinnel::sim
