#pragma once

#include "world/catalogue/config_parts.h"
#include "world/catalogue/item_enums.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Changes the state of one item that a modification reaches, as the setting asks, and stamps
// it as switched now so that it flashes. A monster switched on while it stands on a toaster
// disables the toaster. Chained switches are the caller's business.
void applySwitchedState(world::LiveRoom& room, world::ItemHandle item, const world::Modification& modification,
                        world::SwitchSetting setting);

}  // namespace twinnel::sim
