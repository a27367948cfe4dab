/*
 * Counts what a campaign holds. It walks the plain rooms for rooms per planet and for monsters and
 * pick-ups per kind. It then encodes the campaign in columnar form and reads the id columns for
 * item totals per type and for generated versus stored ids. A missing or non-string planet or kind
 * is counted under the empty key.
 */
#include "world/campaign/campaign_stats.h"

#include "world/campaign/columnar.h"

namespace twinnel::world {

namespace {

std::string kindField(const nlohmann::json& item, const char* field) {
  const auto config = item.find("config");
  if (config == item.end() || !config->is_object()) return "";
  const auto kind = config->find(field);
  return kind != config->end() && kind->is_string() ? kind->get<std::string>() : "";
}

void countKinds(const nlohmann::json& room, CampaignStats& stats) {
  const auto items = room.find("items");
  if (items == room.end() || !items->is_object()) return;
  for (const nlohmann::json& item : *items) {
    const std::string type = item.value("type", std::string());
    // The kind key is the config field `which` for monsters and `gives` for pick-ups, so the two
    // maps never share a count.
    if (type == "monster") ++stats.monstersPerKind[kindField(item, "which")];
    if (type == "pickup") ++stats.pickupsPerKind[kindField(item, "gives")];
  }
}

}  // namespace

CampaignStats campaignStats(const Campaign& campaign) {
  CampaignStats stats;
  for (const auto& [id, room] : campaign.rooms) {
    const auto planet = room.find("planet");
    ++stats.roomsPerPlanet[planet != room.end() && planet->is_string() ? planet->get<std::string>() : ""];
    countKinds(room, stats);
  }
  // The columnar form knows which ids decoding would generate.
  const nlohmann::json encoded = encodeColumnar(campaign);
  const nlohmann::json& absent = encoded.at("_absent");
  for (const auto& [type, columns] : encoded["rooms"]["columns"].items()) {
    for (const nlohmann::json& id : columns["id"]) {
      // An id equal to the file's absent marker is one that decoding would generate again, so it
      // counts as generated.
      ++(id == absent ? stats.generatedIds : stats.storedIds);
      ++stats.itemsPerType[type];
    }
  }
  return stats;
}

}  // namespace twinnel::world
