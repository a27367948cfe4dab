#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "world/catalogue/item_type.h"
#include "world/room/live_item.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// The one live item a type and its configuration (in description form) make, with that id,
// placed at the origin. The collected pick-ups are consulted; no scrolls count as read and no
// planets as liberated. Fails with "failed to generate any items" when the description yields
// nothing.
LiveItem itemFromJsonConfig(std::string id, ItemType type, const nlohmann::json& config,
                            const std::set<std::string, std::less<>>& collectedPickups);

// Creates an item during play (bubbles, emitted items and the like) from a type and its
// configuration in description form, with id type + "/" + idPart, adds it to the room and, when
// given, moves it to `position` (pixels). Made and failing as itemFromJsonConfig.
ItemHandle addJsonItemToRoom(LiveRoom& room, const std::set<std::string, std::less<>>& collectedPickups,
                             ItemType type, const nlohmann::json& config, const std::optional<Xyz>& position,
                             std::string_view idPart);

}  // namespace twinnel::world
