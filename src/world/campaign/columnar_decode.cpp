/*
 * Decodes the col1 columnar form into a Campaign, moving values out of the parsed JSON rather than
 * copying them. decodeColumnar checks the encoding name and the absent marker. decodeStructure
 * then builds one DecodedRoom per roomIndex entry, fills room fields from metaCols, and for each
 * item type walks its parallel arrays to place items into rooms. An entry equal to the absent
 * marker is skipped, and an absent id is replaced by the id RoomItemIds generates for that type
 * and position. The order in which types and items are visited therefore decides the generated
 * ids. Structural faults become Errors that name their path.
 */
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "world/campaign/bounded_json.h"
#include "world/campaign/columnar.h"
#include "world/campaign/columnar_layout.h"
#include "world/campaign/generated_id.h"
#include "world/campaign/item_record.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;
using Object = Json::object_t;
using Array = Json::array_t;

class AbsentMarker {
 public:
  explicit AbsentMarker(std::string text) : text_(std::move(text)) {}
  // Only a string equal to the marker matches; a value of any other JSON type never does.
  bool matches(const Json& value) const { return value.is_string() && value.get_ref<const std::string&>() == text_; }

 private:
  std::string text_;
};

// `where` is the path used in error messages, such as "columns.wall".
Json& field(Object& parent, const std::string& name, const std::string& where) {
  const auto found = parent.find(name);
  if (found == parent.end()) throw Error(where + " has no " + name);
  return found->second;
}

Object& objectField(Object& parent, const std::string& name, const std::string& where) {
  Json& value = field(parent, name, where);
  if (!value.is_object()) throw Error(where + "." + name + " is not an object");
  return value.get_ref<Object&>();
}

Array& arrayField(Object& parent, const std::string& name, const std::string& where) {
  Json& value = field(parent, name, where);
  if (!value.is_array()) throw Error(where + "." + name + " is not an array");
  return value.get_ref<Array&>();
}

struct DecodedRoom {
  std::string id;
  Object fields;
  Object items;
  RoomItemIds itemIds;
};

// Returns the rooms in roomIndex order; that position is the room number the item columns refer
// to.
std::vector<DecodedRoom> roomsFromIndex(Array& roomIndex, Object& metaCols, const AbsentMarker& absent) {
  std::vector<DecodedRoom> rooms(roomIndex.size());
  std::unordered_set<std::string> seenIds;
  seenIds.reserve(roomIndex.size());
  for (std::size_t t = 0; t < roomIndex.size(); ++t) {
    if (!roomIndex[t].is_string()) throw Error("roomIndex entry " + std::to_string(t) + " is not a string");
    // The id is moved out of the parsed index, which is not read again.
    rooms[t].id = std::move(roomIndex[t].get_ref<std::string&>());
    if (!seenIds.insert(rooms[t].id).second) throw Error("roomIndex names room " + rooms[t].id + " twice");
  }
  for (auto& [name, column] : metaCols) {
    // The items of a room come from the columns; a room field of that name would be lost.
    if (name == "items") throw Error("metaCols has a column items, which only the item columns may fill");
    // Every column must have exactly one entry per room; with 3 rooms, a column of 2 or 4 entries
    // is refused.
    if (!column.is_array() || column.size() != rooms.size()) {
      throw Error("metaCols." + name + " is not an array with one entry per room");
    }
    Array& values = column.get_ref<Array&>();
    for (std::size_t t = 0; t < rooms.size(); ++t) {
      // An absent entry leaves the room without that field.
      if (absent.matches(values[t])) continue;
      checkCampaignValueDepth(values[t], "metaCols." + name + " entry " + std::to_string(t));
      rooms[t].fields.insert_or_assign(name, std::move(values[t]));
    }
  }
  return rooms;
}

// The parallel arrays of one item type, checked for shape before any element is read.
struct TypeColumns {
  // These point into the parsed columns object and stay valid only while that object is not
  // restructured.
  Array* room = nullptr;
  Array* id = nullptr;
  Array* x = nullptr;
  Array* y = nullptr;
  Array* z = nullptr;
  std::vector<std::pair<const std::string*, Array*>> config;
  // The length of the room column; every other column must match it.
  std::size_t length = 0;
};

TypeColumns typeColumns(Object& columns, const std::string& where) {
  TypeColumns type{&arrayField(columns, "room", where), &arrayField(columns, "id", where),
                   &arrayField(columns, "x", where),    &arrayField(columns, "y", where),
                   &arrayField(columns, "z", where),    {},
                   0};
  type.length = type.room->size();
  type.config.reserve(columns.size());
  for (auto& [name, column] : columns) {
    if (!column.is_array()) throw Error(where + "." + name + " is not an array");
    if (column.size() != type.length) {
      throw Error(where + "." + name + " has " + std::to_string(column.size()) + " entries where room has " +
                  std::to_string(type.length));
    }
    // Columns that isPlacementColumn accepts are not config fields; every other column becomes
    // one.
    if (!isPlacementColumn(name)) type.config.emplace_back(&name, &column.get_ref<Array&>());
  }
  return type;
}

// The running sum of the delta-encoded room column, checked against the rooms there are.
class RoomNumbers {
 public:
  explicit RoomNumbers(std::size_t roomCount) : roomCount_(static_cast<double>(roomCount)) {}

  // The room column holds differences from the previous item's room: deltas 0, 2, -1 give rooms 0,
  // 2, 1.
  std::size_t next(const Json& delta, const std::string& what) {
    const double step = finiteNumber(delta, what);
    // A whole step bounded by kMaxExactInteger keeps the double sum exact.
    if (std::trunc(step) != step || std::abs(step) > kMaxExactInteger) throw Error(what + " is not a whole number in range");
    sum_ += step;
    // A negative sum or one at or past the room count throws, so with no rooms any item fails.
    if (sum_ < 0 || sum_ >= roomCount_) throw Error(what + " leads to room number " + std::to_string(sum_) + ", which does not exist");
    return static_cast<std::size_t>(sum_);
  }

 private:
  double roomCount_;
  // Stays below the room count after every step, so adding a bounded step is exact.
  double sum_ = 0;
};

void placeItems(const std::string& type, Object& columns, std::vector<DecodedRoom>& rooms, const AbsentMarker& absent) {
  const std::string where = "columns." + type;
  const TypeColumns arrays = typeColumns(columns, where);
  // Created anew for each type, so each type's deltas start again from room 0.
  RoomNumbers roomNumbers(rooms.size());
  for (std::size_t i = 0; i < arrays.length; ++i) {
    const std::string what = where + " item " + std::to_string(i);
    DecodedRoom& room = rooms[roomNumbers.next((*arrays.room)[i], what + " room")];

    Object config;
    for (const auto& [name, column] : arrays.config) {
      // An absent config entry leaves that field out of this item.
      if (absent.matches((*column)[i])) continue;
      checkCampaignValueDepth((*column)[i], what + " " + *name);
      config.emplace(*name, std::move((*column)[i]));
    }
    // Each coordinate must be a finite number; no coordinate may be absent.
    const Xyz position{finiteNumber((*arrays.x)[i], what + " x"), finiteNumber((*arrays.y)[i], what + " y"),
                       finiteNumber((*arrays.z)[i], what + " z")};

    Json& storedId = (*arrays.id)[i];
    std::string id;
    if (absent.matches(storedId)) {
      // The id is generated from the type and position against the ids this room has claimed so
      // far.
      id = room.itemIds.claimGenerated(type, position);
    } else if (!storedId.is_string()) {
      throw Error(what + " id is not a string");
    } else {
      id = std::move(storedId.get_ref<std::string&>());
      // A stored id is refused when the room already holds it, whether it was stored or generated
      // earlier.
      if (!room.itemIds.claim(id)) throw Error("room " + room.id + " has two items with id " + id);
    }
    room.items.emplace(std::move(id), itemRecord(type, position, std::move(config)));
  }
}

Campaign decodeStructure(nlohmann::json& encoded, const std::string& absentText) {
  auto& topLevel = encoded.get_ref<Object&>();
  Object& roomsPart = objectField(topLevel, "rooms", "file");
  // Any part other than roomIndex, metaCols and columns is refused rather than ignored.
  for (const auto& [name, value] : roomsPart) {
    if (name != "roomIndex" && name != "metaCols" && name != "columns") throw Error("rooms has an unknown part " + name);
  }
  const AbsentMarker absent(absentText);
  std::vector<DecodedRoom> rooms =
      roomsFromIndex(arrayField(roomsPart, "roomIndex", "rooms"), objectField(roomsPart, "metaCols", "rooms"), absent);
  // nlohmann's default object_t is a std::map, so types arrive in name order, the same order the
  // encoder assumes when it decides which ids to store.
  for (auto& [type, columns] : objectField(roomsPart, "columns", "rooms")) {
    if (!columns.is_object()) throw Error("columns." + type + " is not an object");
    placeItems(type, columns.get_ref<Object&>(), rooms, absent);
  }

  topLevel.erase("rooms");
  topLevel.erase("_enc");
  // The encoding keys are removed so that only the campaign's own top-level fields remain for
  // campaignFromTopLevelFields.
  topLevel.erase("_absent");
  Campaign campaign = campaignFromTopLevelFields(std::move(topLevel));
  for (DecodedRoom& room : rooms) {
    // Items are set last; metaCols may not hold an items column, so no room field is overwritten
    // here.
    room.fields.insert_or_assign("items", std::move(room.items));
    // roomIndex was checked for duplicates, so no room is dropped by emplace.
    campaign.rooms.emplace(std::move(room.id), std::move(room.fields));
  }
  return campaign;
}

}  // namespace

// Only the presence of _enc is checked, so an object naming an unknown encoding still goes to
// decodeColumnar and fails there instead of being read as plain.
bool isColumnar(const nlohmann::json& object) { return object.is_object() && object.contains("_enc"); }

Campaign decodeColumnar(nlohmann::json encoded) {
  if (!encoded.is_object()) throw Error("invalid columnar campaign", Error("the file is not a JSON object"));
  const auto encoding = encoded.find("_enc");
  const bool named = encoding != encoded.end() && encoding->is_string();
  if (!named || encoding->get_ref<const std::string&>() != kColumnarEncoding) {
    // The name in the message is the string itself, "none" when _enc is missing, or the dumped
    // JSON, such as "2" for a number.
    const std::string name = named ? encoding->get<std::string>() : encoding == encoded.end() ? "none" : encoding->dump();
    throw Error("unknown columnar encoding version: " + name);
  }
  // Only faults in the structure are wrapped as "invalid columnar campaign"; the encoding-name
  // error above stays unwrapped.
  try {
    const auto absent = encoded.find("_absent");
    if (absent == encoded.end() || !absent->is_string()) throw Error("_absent is not a string");
    // The marker is copied, because decodeStructure erases _absent from the object it points into.
    return decodeStructure(encoded, absent->get<std::string>());
  } catch (const std::exception& cause) {
    throw Error("invalid columnar campaign", cause);
  }
}

}  // namespace twinnel::world
