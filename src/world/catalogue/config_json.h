#pragma once

#include <nlohmann/json.hpp>

#include "world/catalogue/item_configs.h"
#include "world/catalogue/item_type.h"

namespace twinnel::world {

// Reads the configuration of an item of that type, filling the defaults of absent fields.
// Throws twinnel::Error naming the type and field, or with the game's own message for an
// unknown block style, monster kind, scenery character, activation or movement. Program-made
// types keep their configuration as JSON.
ItemConfig configFromJson(ItemType type, const nlohmann::json& config);

// The configuration in canonical form: fields that were absent when read stay absent.
nlohmann::json toJson(const ItemConfig& config);

}  // namespace twinnel::world
