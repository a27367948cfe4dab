#pragma once

#include <nlohmann/json.hpp>

#include "world/catalogue/item_configs.h"
#include "world/catalogue/item_type.h"
#include "world/geometry/records.h"

namespace twinnel::world {

// One entry of a room description's items.
struct ItemDescription {
  ItemType type = ItemType::block;
  Xyz position;  // blocks: the minimum corner, or for walls and doors as the room builder reads it
  ItemConfig config;
};

// Fails with a message naming what is wrong; configuration failures surface as
// configFromJson raises them, so the room builder can wrap them with the item. An absent
// `config` reads as an empty one.
ItemDescription itemDescriptionFromJson(const nlohmann::json& item);

nlohmann::json toJson(const ItemDescription& item);

}  // namespace twinnel::world
