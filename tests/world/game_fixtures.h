#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "build_fixtures.h"
#include "world/campaign/campaign.h"

namespace twinnel::world::testing {

inline nlohmann::json player(const std::string& which, double x, double y) {
  return describedItem("player", x, y, 0, {{"which", which}});
}

// A 4 × 4 room with a floor and walls on its far sides, holding the given items as well.
inline nlohmann::json gameRoom(const std::string& id, nlohmann::json items = nlohmann::json::object()) {
  items["floor"] = describedItem("floor", 0, 0, 0, {{"floorType", "standable"}, {"times", {{"x", 4}, {"y", 4}}}});
  items["wallAway"] = describedItem("wall", 0, 4, 0, {{"direction", "away"}, {"tiles", {"wall", "shield", "wall", "window"}}});
  items["wallLeft"] = describedItem("wall", 4, 0, 0, {{"direction", "left"}, {"tiles", {"wall", "shield", "wall", "window"}}});
  return {{"id", id},
          {"planet", "safari"},
          {"color", {{"hue", "white"}, {"shade", "basic"}}},
          {"items", std::move(items)}};
}

inline Campaign campaignOf(std::initializer_list<nlohmann::json> rooms) {
  Campaign campaign;
  campaign.locator = {"@@tests", "fixture", 2};
  for (const nlohmann::json& room : rooms) campaign.rooms.emplace(room.at("id").get<std::string>(), room);
  return campaign;
}

// zozo starts in "zozoRoom", viroz in "virozRoom"; a third room has nobody.
inline Campaign twoRoomCampaign() {
  return campaignOf({gameRoom("zozoRoom", {{"zozo", player("zozo", 1, 1)}}),
                     gameRoom("virozRoom", {{"viroz", player("viroz", 2, 2)}}), gameRoom("emptyRoom")});
}

// Both start in "sharedRoom".
inline Campaign sharedRoomCampaign() {
  return campaignOf({gameRoom("sharedRoom", {{"zozo", player("zozo", 1, 1)}, {"viroz", player("viroz", 2, 2)}})});
}

}  // namespace twinnel::world::testing
