#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sim/loop/simulation.h"
#include "world/room/live_item.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// The room built afresh from the campaign as the game now stands, without its entry tune, with
// the given characters put in where their boxes say. Hush puppies flee at once when zozo is
// among them, alone or joined. Fails as building a campaign room does.
std::shared_ptr<world::LiveRoom> rebuildRoomAround(const Simulation& simulation, std::string_view roomId,
                                                   std::vector<world::LiveItem> characters);

}  // namespace twinnel::sim
