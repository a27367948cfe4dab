#include "world/campaign/campaign_stats.h"

#include "world/campaign/columnar.h"

namespace twinnel::world {

CampaignStats campaignStats(const Campaign& campaign) {
  CampaignStats stats;
  for (const auto& [id, room] : campaign.rooms) {
    const auto planet = room.find("planet");
    ++stats.roomsPerPlanet[planet != room.end() && planet->is_string() ? planet->get<std::string>() : ""];
  }
  // The columnar form knows which ids decoding would generate.
  const nlohmann::json encoded = encodeColumnar(campaign);
  for (const auto& [type, columns] : encoded["rooms"]["columns"].items()) {
    for (const nlohmann::json& id : columns["id"]) {
      ++(id == kAbsentMarker ? stats.generatedIds : stats.storedIds);
      ++stats.itemsPerType[type];
    }
  }
  return stats;
}

}  // namespace twinnel::world
