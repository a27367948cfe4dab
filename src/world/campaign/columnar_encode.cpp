#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/campaign/columnar.h"
#include "world/campaign/columnar_layout.h"
#include "world/campaign/generated_id.h"
#include "world/campaign/item_record.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;
using Array = Json::array_t;

const Json kAbsent = std::string(kAbsentMarker);

const Json& notTheMarker(const Json& value, const std::string& what) {
  if (value == kAbsent) throw Error(what + " holds the absent marker " + std::string(kAbsentMarker));
  return value;
}

struct PlacedItem {
  std::size_t roomNumber;
  const std::string* id;
  const Json* config;
  Xyz position;
};

// Every item of one type, in room order and then item id order, with the configuration fields
// any of them has.
struct TypeItems {
  std::vector<PlacedItem> items;
  std::set<std::string> configFields;
};

const Json& itemConfig(const Json& item, const std::string& what) {
  for (const auto& [name, value] : item.items()) {
    if (name != "config" && name != "position" && name != "type") throw Error(what + " has a field columns cannot hold: " + name);
  }
  const auto config = item.find("config");
  if (config == item.end() || !config->is_object()) throw Error(what + " has no config object");
  for (const auto& [name, value] : config->items()) {
    if (isPlacementColumn(name)) throw Error(what + " has a config field named like a placement column: " + name);
    notTheMarker(value, what + " config " + name);
  }
  return *config;
}

std::map<std::string, TypeItems> itemsByType(const RoomMap& rooms) {
  std::map<std::string, TypeItems> types;
  std::size_t roomNumber = 0;
  for (const auto& [roomId, room] : rooms) {
    const auto items = room.find("items");
    if (items == room.end() || !items->is_object()) throw Error("room " + roomId + " has no items object");
    for (const auto& [itemId, item] : items->get_ref<const Json::object_t&>()) {
      const std::string what = "item " + itemId + " of room " + roomId;
      const auto type = item.is_object() ? item.find("type") : item.end();
      if (type == item.end() || !type->is_string()) throw Error(what + " has no type");
      TypeItems& ofType = types[type->get<std::string>()];
      const Json& config = itemConfig(item, what);
      for (const auto& [name, value] : config.items()) ofType.configFields.insert(name);
      if (itemId == kAbsentMarker) throw Error(what + " has the absent marker as its id");
      ofType.items.push_back({roomNumber, &itemId, &config, itemPosition(item)});
    }
    ++roomNumber;
  }
  return types;
}

// Types are written in name order, the order in which decoding meets them, so each item's
// id is compared with what decoding would generate at that moment.
Json columnsOf(const std::map<std::string, TypeItems>& types, std::size_t roomCount) {
  std::vector<RoomItemIds> roomIds(roomCount);
  Json columns = Json::object();
  for (const auto& [type, ofType] : types) {
    Array room, id, x, y, z;
    std::map<std::string, Array> config;
    std::size_t previousRoom = 0;
    for (const PlacedItem& item : ofType.items) {
      room.emplace_back(static_cast<std::int64_t>(item.roomNumber) - static_cast<std::int64_t>(previousRoom));
      previousRoom = item.roomNumber;
      RoomItemIds& ids = roomIds[item.roomNumber];
      if (ids.nextGenerated(type, item.position) == *item.id) {
        ids.claimGenerated(type, item.position);
        id.push_back(kAbsent);
      } else {
        ids.claim(*item.id);
        id.emplace_back(*item.id);
      }
      const Json position = positionToJson(item.position);
      x.push_back(position["x"]);
      y.push_back(position["y"]);
      z.push_back(position["z"]);
      for (const std::string& name : ofType.configFields) {
        const auto value = item.config->find(name);
        config[name].push_back(value == item.config->end() ? kAbsent : *value);
      }
    }
    Json& entry = columns[type];
    entry = {{"room", std::move(room)}, {"id", std::move(id)}, {"x", std::move(x)}, {"y", std::move(y)}, {"z", std::move(z)}};
    for (auto& [name, values] : config) entry[name] = std::move(values);
  }
  return columns;
}

Json metaColsOf(const RoomMap& rooms) {
  std::set<std::string> fields;
  for (const auto& [id, room] : rooms) {
    for (const auto& [name, value] : room.items()) {
      if (name != "items") fields.insert(name);
    }
  }
  Json metaCols = Json::object();
  for (const std::string& name : fields) {
    Array values;
    values.reserve(rooms.size());
    for (const auto& [id, room] : rooms) {
      const auto value = room.find(name);
      values.push_back(value == room.end() ? kAbsent : notTheMarker(*value, "field " + name + " of room " + id));
    }
    metaCols[name] = std::move(values);
  }
  return metaCols;
}

}  // namespace

nlohmann::json encodeColumnar(const Campaign& campaign) {
  try {
    Array roomIndex;
    for (const auto& [id, room] : campaign.rooms) roomIndex.emplace_back(id);
    for (const char* reserved : {"_enc", "_absent"}) {
      if (campaign.otherFields.contains(reserved)) throw Error(std::string("the field ") + reserved + " belongs to the encoding");
    }
    Json encoded = campaign.otherFields;
    encoded["_enc"] = kColumnarEncoding;
    encoded["_absent"] = kAbsentMarker;
    encoded["locator"] = campaign.locator;
    if (campaign.meta) encoded["meta"] = *campaign.meta;
    encoded["rooms"] = {{"roomIndex", std::move(roomIndex)},
                        {"metaCols", metaColsOf(campaign.rooms)},
                        {"columns", columnsOf(itemsByType(campaign.rooms), campaign.rooms.size())}};
    return encoded;
  } catch (const std::exception& cause) {
    throw Error("cannot encode campaign " + locatorText(campaign.locator), cause);
  }
}

}  // namespace twinnel::world
