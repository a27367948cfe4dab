#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sim/loop/simulation.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Builds a room afresh from the simulation's campaign as the game now stands: without the
// pickups collected in it or the manual pages already read, with the planets liberated and the
// user settings. `previousRoomPlanet` is the planet of the room the character comes from, which
// decides whether the room greets it with a tune; none for a silent rebuild. Fails with
// "room " + id + " does not exist in campaign".
std::shared_ptr<world::LiveRoom> buildCampaignRoom(const Simulation& simulation, std::string_view roomId,
                                                   std::optional<std::string> previousRoomPlanet);

}  // namespace twinnel::sim
