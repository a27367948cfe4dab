/*
 * Encodes a plain Campaign into col1 form. Items are grouped by type into parallel columns, room
 * fields go into metaCols, and every other top-level field is copied through. Absent values are
 * written as a marker that no real id or value equals. Ids are replayed through one RoomItemIds
 * per room in the order decoding uses. An id is written as absent only when it equals what
 * decoding would generate at that point, so decoding gives back the same campaign. Any failure is
 * wrapped in an Error naming the campaign's locator.
 */
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "world/campaign/columnar.h"
#include "world/campaign/generated_id.h"
#include "world/campaign/item_record.h"
#include "world/campaign/room_record.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;
using Array = Json::array_t;

struct PlacedItem {
  // The room's position in the RoomMap iteration order, which is also its roomIndex position.
  std::size_t roomNumber;
  // These point into the campaign, which must stay unchanged while encoding runs.
  const std::string* id;
  const Json* config;
  Xyz position;
};

// Every item of one type, in room order and then item id order, with the configuration fields
// any of them has.
struct TypeItems {
  std::vector<PlacedItem> items;
  // The union of the config names of every item of the type, so that each name gets a column.
  std::set<std::string> configFields;
};

std::map<std::string, TypeItems> itemsByType(const RoomMap& rooms) {
  std::map<std::string, TypeItems> types;
  std::size_t roomNumber = 0;
  for (const auto& [roomId, room] : rooms) {
    // Checked before the at() calls below, which assume items, type and config exist.
    checkRoomRecord(roomId, room);
    for (const auto& [itemId, item] : room.at("items").get_ref<const Json::object_t&>()) {
      // Rooms and the items object both iterate in key order, so each type's list is in room order
      // and then id order.
      TypeItems& ofType = types[item.at("type").get<std::string>()];
      const Json& config = item.at("config");
      for (const auto& [name, value] : config.items()) ofType.configFields.insert(name);
      ofType.items.push_back({roomNumber, &itemId, &config, itemPosition(item)});
    }
    ++roomNumber;
  }
  return types;
}

// The marker must differ from every value a column holds, or decoding would take that value
// for an absent one: kAbsentMarker unless some id or value is that very text, else the first of
// kAbsentMarker followed by 1, 2, ... that none is.
Json absentMarkerFor(const RoomMap& rooms) {
  // The views point into the campaign's own strings, which outlive this function.
  std::unordered_set<std::string_view> lookalikes;
  const auto note = [&lookalikes](const Json& value) {
    // Only strings that start with the marker can equal a candidate, since every candidate starts
    // with it.
    if (value.is_string() && value.get_ref<const std::string&>().starts_with(kAbsentMarker)) {
      lookalikes.insert(value.get_ref<const std::string&>());
    }
  };
  for (const auto& [roomId, room] : rooms) {
    for (const auto& [name, value] : room.get_ref<const Json::object_t&>()) {
      // Items are skipped here; their ids and config values are noted below.
      if (name != "items") note(value);
    }
    for (const auto& [itemId, item] : room.at("items").get_ref<const Json::object_t&>()) {
      if (itemId.starts_with(kAbsentMarker)) lookalikes.insert(itemId);
      for (const auto& [name, value] : item.at("config").get_ref<const Json::object_t&>()) note(value);
    }
  }
  std::string marker(kAbsentMarker);
  // If "!@" and "!@1" both occur, the marker becomes "!@2".
  for (std::size_t suffix = 1; lookalikes.contains(marker); ++suffix) {
    marker = std::string(kAbsentMarker) + std::to_string(suffix);
  }
  return marker;
}

// Types are written in name order, the order in which decoding meets them, so each item's
// id is compared with what decoding would generate at that moment.
Json columnsOf(const std::map<std::string, TypeItems>& types, std::size_t roomCount, const Json& absent) {
  std::vector<RoomItemIds> roomIds(roomCount);
  Json columns = Json::object();
  for (const auto& [type, ofType] : types) {
    Array room, id, x, y, z;
    std::map<std::string, Array> config;
    std::size_t previousRoom = 0;
    for (const PlacedItem& item : ofType.items) {
      // Stored as differences: items in rooms 0, 0, 3, 5 give 0, 0, 3, 2.
      room.emplace_back(static_cast<std::int64_t>(item.roomNumber) - static_cast<std::int64_t>(previousRoom));
      previousRoom = item.roomNumber;
      RoomItemIds& ids = roomIds[item.roomNumber];
      if (ids.nextGenerated(type, item.position) == *item.id) {
        // Claiming it keeps this room's id state the same as the decoder's at the same item.
        ids.claimGenerated(type, item.position);
        id.push_back(absent);
      } else {
        // A stored id is claimed too, so later generated ids avoid it just as they will when
        // decoding.
        ids.claim(*item.id);
        id.emplace_back(*item.id);
      }
      // The coordinates are taken from positionToJson, so they are written exactly as a position
      // is stored.
      const Json position = positionToJson(item.position);
      x.push_back(position["x"]);
      y.push_back(position["y"]);
      z.push_back(position["z"]);
      for (const std::string& name : ofType.configFields) {
        const auto value = item.config->find(name);
        // An item without this config field gets the absent marker in its column.
        config[name].push_back(value == item.config->end() ? absent : *value);
      }
    }
    Json& entry = columns[type];
    entry = {{"room", std::move(room)}, {"id", std::move(id)}, {"x", std::move(x)}, {"y", std::move(y)}, {"z", std::move(z)}};
    for (auto& [name, values] : config) entry[name] = std::move(values);
  }
  return columns;
}

// Builds one column for each field name any room has, apart from items, in name order.
Json metaColsOf(const RoomMap& rooms, const Json& absent) {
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
      // A room without the field gets the absent marker.
      values.push_back(value == room.end() ? absent : *value);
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
    // Top-level fields are checked before any room is read.
    checkOtherFields(campaign.otherFields);
    const std::map<std::string, TypeItems> types = itemsByType(campaign.rooms);
    const Json absent = absentMarkerFor(campaign.rooms);
    // otherFields is copied first, so the encoding keys, locator and meta written next take
    // precedence over it.
    Json encoded = campaign.otherFields;
    encoded["_enc"] = kColumnarEncoding;
    encoded["_absent"] = absent;
    encoded["locator"] = campaign.locator;
    if (campaign.meta) encoded["meta"] = *campaign.meta;
    encoded["rooms"] = {{"roomIndex", std::move(roomIndex)},
                        {"metaCols", metaColsOf(campaign.rooms, absent)},
                        {"columns", columnsOf(types, campaign.rooms.size(), absent)}};
    return encoded;
  } catch (const std::exception& cause) {
    // Wraps any failure with the campaign's locator, as locatorText writes it.
    throw Error("cannot encode campaign " + locatorText(campaign.locator), cause);
  }
}

}  // namespace twinnel::world
