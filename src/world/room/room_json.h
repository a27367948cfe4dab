#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "world/room/live_item.h"
#include "world/room/live_room.h"

// The JSON form of live rooms and their items, as saved games hold them. References between
// items are written as item ids; the spatial index is never written and is rebuilt on reading.

namespace twinnel::world {

// `room` names the items the item's references point at; references it cannot resolve are
// left out.
nlohmann::json toJson(const LiveItem& item, const LiveRoom& room);

// The item with its references empty: only a room can resolve them (liveRoomFromJson does).
LiveItem liveItemFromJson(const nlohmann::json& json);

nlohmann::json toJson(const LiveRoom& room);

// Items come back in the order of `itemOrder` when given, else in key order; references and
// standing relations are restored on both sides.
std::shared_ptr<LiveRoom> liveRoomFromJson(const nlohmann::json& json);

}  // namespace twinnel::world
