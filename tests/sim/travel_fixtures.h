#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "interaction_fixtures.h"
#include "world/game_fixtures.h"

namespace twinnel::sim::testing {

using world::testing::describedItem;

// A 4 × 4 test room with the wall on its left side (+x) taken away for a door there.
inline nlohmann::json roomOpenOnTheLeft(const std::string& id, nlohmann::json items) {
  nlohmann::json room = world::testing::gameRoom(id, std::move(items));
  room["items"].erase("wallLeft");
  return room;
}

inline nlohmann::json doorAt(double x, double y, const std::string& direction, const std::string& toRoom) {
  return describedItem("door", x, y, 0, {{"direction", direction}, {"toRoom", toRoom}});
}

// "west", whose door on its left side (+x) leads into "east", whose door on its right side
// (−x) leads back; both doorways span y from block 1 to 3. Each room also holds the given items.
inline world::Campaign doorwayCampaign(nlohmann::json westItems, nlohmann::json eastItems) {
  westItems["toEast"] = doorAt(4, 1, "left", "east");
  eastItems["toWest"] = doorAt(0, 1, "right", "west");
  return world::testing::campaignOf(
      {roomOpenOnTheLeft("west", std::move(westItems)), world::testing::gameRoom("east", std::move(eastItems))});
}

inline world::ItemHandle handleOf(const world::LiveRoom& room, const std::string& id) {
  const world::ItemHandle handle = room.find(id);
  if (handle == world::kNoItem) throw std::runtime_error("no item " + id + " in room " + room.id);
  return handle;
}

}  // namespace twinnel::sim::testing
