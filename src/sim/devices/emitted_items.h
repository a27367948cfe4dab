#pragma once

#include <cstddef>
#include <string_view>

#include "world/room/live_room.h"

namespace twinnel::sim {

// How many of the items the emitter made are in the room now.
std::size_t countEmittedBy(const world::LiveRoom& room, std::string_view emitterId);

}  // namespace twinnel::sim
