/*
 * Reads a room description's "items" object into DescribedItem records holding the id, the parsed
 * type, the position and a pointer back to the item's JSON, and reads an item's optional "config"
 * through the catalogue. The ids are string_views into the JSON object's keys, so the description
 * must outlive the records.
 */
#include "world/build/described_item.h"

#include "world/campaign/item_record.h"
#include "world/catalogue/config_json.h"
#include "world/catalogue/json_codec.h"
#include "world/error.h"

namespace twinnel::world {

std::vector<DescribedItem> describedItems(const nlohmann::json& room) {
  std::vector<DescribedItem> items;
  const nlohmann::json* described = findField(room, "items");
  // A room without "items" has no items rather than failing.
  if (described == nullptr) return items;
  // get_ref throws when "items" is not a JSON object.
  const auto& byId = described->get_ref<const nlohmann::json::object_t&>();
  items.reserve(byId.size());
  for (const auto& [id, item] : byId) {
    // A missing "type" throws from at, and a non-string one from get_ref.
    const std::string& typeName = item.at("type").get_ref<const std::string&>();
    const auto type = parseName<ItemType>(typeName);
    if (!type) throw Error("item " + id + " has the unknown type " + typeName);
    items.push_back({id, *type, itemPosition(item), &item});
  }
  return items;
}

ItemConfig describedConfig(const DescribedItem& item) {
  // A missing config is read as an empty object, so configFromJson always gets an object.
  static const nlohmann::json kNoConfig = nlohmann::json::object();
  const nlohmann::json* config = findField(*item.json, "config");
  return configFromJson(item.type, config != nullptr ? *config : kNoConfig);
}

}  // namespace twinnel::world
