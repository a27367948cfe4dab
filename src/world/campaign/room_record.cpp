/*
 * Validates a room description and rewrites its item positions in normal form. Errors nest from
 * the innermost problem outwards: a bad coordinate is reported inside "item … is malformed", which
 * is inside "room … is malformed".
 */
#include "world/campaign/room_record.h"

#include "world/campaign/bounded_json.h"
#include "world/campaign/item_record.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

void checkRoomFields(const nlohmann::json& room) {
  const auto items = room.find("items");
  if (items == room.end() || !items->is_object()) throw Error("room has no items object");
  for (const auto& [name, value] : room.items()) {
    // The items object is not depth-checked as a whole; checkItemRecord bounds each item's config
    // values instead.
    if (name != "items") checkCampaignValueDepth(value, "room field " + name);
  }
  for (const auto& [itemId, item] : items->items()) {
    try {
      checkItemRecord(item);
    } catch (const std::exception& cause) {
      throw Error("item " + itemId + " is malformed", cause);
    }
  }
}

}  // namespace

void checkRoomRecord(const std::string& roomId, const nlohmann::json& room) {
  if (!room.is_object()) throw Error("room " + roomId + " is not a JSON object");
  try {
    checkRoomFields(room);
  } catch (const std::exception& cause) {
    throw Error("room " + roomId + " is malformed", cause);
  }
}

nlohmann::json roomRecordFromPlain(const std::string& roomId, nlohmann::json room) {
  checkRoomRecord(roomId, room);
  for (auto& [itemId, item] : room["items"].get_ref<nlohmann::json::object_t&>()) {
    // Rewrites each position so whole numbers become integers: {x: 2.0} becomes {x: 2}.
    item["position"] = positionToJson(itemPosition(item));
  }
  return room;
}

}  // namespace twinnel::world
