#pragma once

#include <nlohmann/json.hpp>

#include "world/catalogue/item_configs.h"
#include "world/catalogue/item_type.h"

// A description configuration in live form: its directions are unit vectors instead of names.

namespace twinnel::world {

nlohmann::json liveConfigToJson(const ItemConfig& config);

// Reads the live form back; fields the configuration does not know are ignored.
ItemConfig liveConfigFromJson(ItemType type, nlohmann::json json);

}  // namespace twinnel::world
