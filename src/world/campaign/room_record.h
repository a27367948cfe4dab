#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Fails with a twinnel::Error naming the room, and the item at fault if any, unless the room
// description holds only what both campaign forms carry: an `items` object of item
// descriptions that checkItemRecord accepts, and other fields whose values nest no deeper than
// kMaxCampaignValueDepth.
void checkRoomRecord(const std::string& roomId, const nlohmann::json& room);

// A room description of the plain form, checked as checkRoomRecord checks it, with every
// position written as the columnar form gives it back, whole numbers as integers.
nlohmann::json roomRecordFromPlain(const std::string& roomId, nlohmann::json room);

}  // namespace twinnel::world
