#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/catalogue/item_configs.h"
#include "world/catalogue/item_type.h"
#include "world/geometry/records.h"

namespace twinnel::world {

// An item of a room description, read into its typed form. `json` points into the
// description, which outlives the build and is never changed.
struct DescribedItem {
  std::string_view id;
  ItemType type = ItemType::block;
  Xyz position;  // blocks
  const nlohmann::json* json = nullptr;
};

// The items of the description, in its item order. Fails when an item's type is unknown.
std::vector<DescribedItem> describedItems(const nlohmann::json& room);

// The item's configuration, read and checked by the catalogue.
ItemConfig describedConfig(const DescribedItem& item);

}  // namespace twinnel::world
