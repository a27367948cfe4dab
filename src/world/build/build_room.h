#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "world/build/build_inputs.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// Builds the live room a description becomes: every item generated, the room's own extras
// added, the index filled and every free item standing on its support. The description is
// shared, never copied or changed.
LiveRoom buildRoom(std::shared_ptr<const nlohmann::json> roomJson, const BuildInputs& inputs);

}  // namespace twinnel::world
