#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/build/build_inputs.h"
#include "world/build/room_layout.h"
#include "world/room/live_item.h"

// The items a room gets that its description does not name.

namespace twinnel::world {

// Portals through the floor and ceiling to the rooms below and above each sub-room.
void appendSubRoomPortals(const nlohmann::json& room, std::span<const LiveItem> generated, std::vector<LiveItem>& out);

// Shadow casters in the corners where two doorways meet.
void appendCornerShadowCasters(const RoomLayout& layout, std::vector<LiveItem>& out);

// The tune the room greets the player with, if any.
std::optional<std::string> roomEntryJingle(const nlohmann::json& room, std::span<const DescribedItem> items,
                                           const BuildInputs& inputs);
LiveItem jingleItem(const std::string& soundId);

// The slab far below the floor that catches anything falling out of the room.
LiveItem outOfBoundsItem();

}  // namespace twinnel::world
