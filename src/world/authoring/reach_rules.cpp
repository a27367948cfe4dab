/*
 * Reports rooms, and crown pick-ups, that a character cannot reach from where zozo or viroz
 * starts. startRooms finds each character's start room from the campaign's player items.
 * roomsReachedFrom then walks outward breadth-first over the links that roomsOnwardFrom reads from
 * doors, teleporters and sub-room above/below links. The two check functions compare that reached
 * set with every room or every crown. A room or crown adds one problem for each start it is cut
 * off from, so one unreachable from both starts is reported twice.
 */
#include <deque>
#include <set>

#include "world/authoring/validation_rules.h"
#include "world/catalogue/json_codec.h"

namespace twinnel::world {

namespace {

// Which character this is, and the id of the room that holds its player item.
struct StartRoom {
  std::string which;
  std::string room;
};

// The rooms where zozo and viroz start, for those that have a player.
std::vector<StartRoom> startRooms(const Campaign& campaign) {
  std::vector<StartRoom> starts;
  // The known test keeps only the first player item found for a character, so duplicates give one
  // start. A character without a player item gives no start, and nothing is checked from it.
  for (const std::string which : {"zozo", "viroz"}) {
    forEachItemOfType(campaign, "player", [&](const std::string& roomId, const std::string&, const nlohmann::json& item) {
      const nlohmann::json* named = configField(item, "which");
      const bool known = std::ranges::any_of(starts, [&](const StartRoom& start) { return start.which == which; });
      if (!known && named != nullptr && *named == which) starts.push_back({which, roomId});
    });
  }
  return starts;
}

// Only a string link counts; a missing field or one of another kind adds nothing.
void addLinkedRoom(const nlohmann::json* link, std::vector<std::string>& rooms) {
  if (link != nullptr && link->is_string()) rooms.push_back(link->get<std::string>());
}

// Rooms a character can go on to: through doors, teleporters and the ceiling or floor.
std::vector<std::string> roomsOnwardFrom(const std::string& roomId, const nlohmann::json& room) {
  std::vector<std::string> onward;
  for (const auto& [id, item] : room.at("items").items()) {
    const std::string type = item.value("type", std::string());
    // Portable teleporters count as links too; every other item type leads nowhere.
    if (type == "door" || type == "teleporter" || type == "portableTeleporter") addLinkedRoom(configField(item, "toRoom"), onward);
  }
  const nlohmann::json* meta = findField(room, "meta");
  const nlohmann::json* subRooms = meta != nullptr ? findField(*meta, "subRooms") : nullptr;
  // Without an object meta.subRooms, only the door and teleporter links are returned.
  if (subRooms == nullptr || !subRooms->is_object()) return onward;
  for (const auto& [subRoomId, subRoom] : subRooms->items()) {
    for (const char* vertical : {"above", "below"}) {
      // Sub-room entries and above/below values that are not objects are skipped; only the string
      // "room" inside a link counts.
      const nlohmann::json* link = subRoom.is_object() ? findField(subRoom, vertical) : nullptr;
      if (link != nullptr && link->is_object()) addLinkedRoom(findField(*link, "room"), onward);
    }
  }
  // Links back to the room itself are dropped; repeated links to other rooms stay and are filtered
  // by the reached set.
  std::erase(onward, roomId);
  return onward;
}

// A room that a link names but that check.room cannot find still lands in the reached set; it just
// adds no links of its own. With start A, a door from A to B, and a link from B to a missing C,
// the result is {A, B, C}.
std::set<std::string, std::less<>> roomsReachedFrom(const CampaignUnderCheck& check, const std::string& start) {
  std::set<std::string, std::less<>> reached{start};
  std::deque<std::string> toVisit{start};
  while (!toVisit.empty()) {
    const std::string roomId = std::move(toVisit.front());
    toVisit.pop_front();
    const nlohmann::json* room = check.room(roomId);
    if (room == nullptr) continue;
    for (std::string& next : roomsOnwardFrom(roomId, *room)) {
      // insert succeeds only the first time a room is seen, so each room is queued once and cycles
      // of doors still end.
      if (reached.insert(next).second) toVisit.push_back(std::move(next));
    }
  }
  return reached;
}

// For example: ` cannot be reached from "hall", where zozo starts`.
std::string fromStart(const StartRoom& start) {
  return " cannot be reached from \"" + start.room + "\", where " + start.which + " starts";
}

}  // namespace

// Every campaign room missing from a start's reached set becomes a problem with no item id.
void checkRoomsReachable(const CampaignUnderCheck& check, CampaignProblems& problems) {
  for (const StartRoom& start : startRooms(check.campaign())) {
    const auto reached = roomsReachedFrom(check, start.room);
    for (const auto& [roomId, room] : check.campaign().rooms) {
      if (!reached.contains(roomId)) problems.push_back({roomId, {}, "room \"" + roomId + "\"" + fromStart(start)});
    }
  }
}

void checkCrownsReachable(const CampaignUnderCheck& check, CampaignProblems& problems) {
  for (const StartRoom& start : startRooms(check.campaign())) {
    const auto reached = roomsReachedFrom(check, start.room);
    forEachItemOfType(check.campaign(), "pickup", [&](const std::string& roomId, const std::string& itemId, const nlohmann::json& item) {
      const nlohmann::json* gives = configField(item, "gives");
      // Only pick-ups whose config gives "crown" are checked; the problem names both the room and
      // the item.
      if (gives != nullptr && *gives == "crown" && !reached.contains(roomId)) {
        problems.push_back({roomId, itemId, roomLabel(roomId) + "the crown " + itemLabel(item, itemId) + fromStart(start)});
      }
    });
  }
}

}  // namespace twinnel::world
