/*
 * Builds the shared view that every validation rule reads: the compiled rooms, the campaign made
 * from them, and each room built once as a new game would build it, so the rules share one build
 * per room. The file also holds small helpers that the rules use to label rooms and items in
 * messages, put an error chain on one line, walk the items of one type and read a config field.
 */
#include "world/authoring/campaign_under_check.h"

#include <memory>

#include "world/authoring/room_source_tree.h"
#include "world/build/build_room.h"
#include "world/catalogue/json_codec.h"
#include "world/catalogue/room_description.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

BuiltRoomResult builtForNewGame(const nlohmann::json& room) {
  BuiltRoomResult result;
  // A description the catalogue rejects leaves describedWell false and no live room, so
  // checkRoomsBuild stays silent and the description rule reports the room instead.
  try {
    roomDescriptionFromJson(room);
  } catch (const std::exception&) {
    return result;
  }
  result.describedWell = true;
  try {
    BuildInputs inputs;
    inputs.newGame = true;
    result.live.emplace(buildRoom(std::make_shared<const nlohmann::json>(room), inputs));
  } catch (const std::exception& failure) {
    result.failure = oneLineErrorChain(failure);
  }
  return result;
}

}  // namespace

CampaignUnderCheck::CampaignUnderCheck(const std::vector<CompiledRoom>& rooms)
    : sources_(rooms), campaign_(campaignFromRooms(rooms)) {
  // The results are keyed by the campaign's room ids, and built() reads them with at, so an id the
  // campaign lacks throws std::out_of_range.
  for (const auto& [id, room] : campaign_.rooms) built_.emplace(id, builtForNewGame(room));
}

const nlohmann::json* CampaignUnderCheck::room(std::string_view id) const {
  const auto found = campaign_.rooms.find(id);
  return found != campaign_.rooms.end() ? &found->second : nullptr;
}

std::string itemLabel(const nlohmann::json& item, const std::string& id) {
  return item.value("type", std::string("item")) + " \"" + id + "\"";
}

std::string oneLineErrorChain(const std::exception& error) {
  std::string text;
  // The separator goes in only once text is non-empty: messages "a" and "b" give "a: b".
  for (const std::string& message : errorChain(error)) text += (text.empty() ? "" : ": ") + message;
  return text;
}

std::string roomLabel(std::string_view roomId) { return "room \"" + std::string(roomId) + "\": "; }

void forEachItemOfType(const Campaign& campaign, std::string_view type,
                       const std::function<void(const std::string&, const std::string&, const nlohmann::json&)>& visit) {
  for (const auto& [roomId, room] : campaign.rooms) {
    for (const auto& [itemId, item] : room.at("items").items()) {
      if (item.value("type", std::string()) == type) visit(roomId, itemId, item);
    }
  }
}

const nlohmann::json* configField(const nlohmann::json& item, std::string_view name) {
  const nlohmann::json* config = findField(item, "config");
  return config != nullptr ? findField(*config, name) : nullptr;
}

}  // namespace twinnel::world
