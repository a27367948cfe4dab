#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/authoring/campaign_validation.h"
#include "world/authoring/room_compile.h"
#include "world/campaign/campaign.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// A room as a new game builds it, or why it could not be.
struct BuiltRoomResult {
  bool describedWell = false;  // the catalogue reads the description; else building is not tried
  std::optional<LiveRoom> live;
  std::string failure;
};

// The campaign the rules look at: the compiled rooms, the campaign they make, and each of its
// rooms built once for all the rules that need the live form.
class CampaignUnderCheck {
 public:
  explicit CampaignUnderCheck(const std::vector<CompiledRoom>& rooms);

  const std::vector<CompiledRoom>& sources() const { return sources_; }
  const Campaign& campaign() const { return campaign_; }
  // Null when the campaign has no room of that id.
  const nlohmann::json* room(std::string_view id) const;
  const BuiltRoomResult& built(const std::string& roomId) const { return built_.at(roomId); }

 private:
  const std::vector<CompiledRoom>& sources_;
  Campaign campaign_;
  std::map<std::string, BuiltRoomResult, std::less<>> built_;
};

using CampaignProblems = std::vector<CampaignProblem>;

// The item as messages name it: its type and id, as in door "door@111mivd".
std::string itemLabel(const nlohmann::json& item, const std::string& id);

// The error and its causes on one line, joined by ": ".
std::string oneLineErrorChain(const std::exception& error);

// "room \"<id>\": " before a message about the room.
std::string roomLabel(std::string_view roomId);

// Calls `visit(roomId, itemId, item)` for every item of the given type in the campaign.
void forEachItemOfType(const Campaign& campaign, std::string_view type,
                       const std::function<void(const std::string&, const std::string&, const nlohmann::json&)>& visit);

// The item's config field, or null when it has none.
const nlohmann::json* configField(const nlohmann::json& item, std::string_view name);

}  // namespace twinnel::world
