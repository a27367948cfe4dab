#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "world/campaign/campaign.h"

namespace twinnel::world {

// What a campaign holds, for its authors.
struct CampaignStats {
  std::map<std::string, std::size_t> roomsPerPlanet;  // rooms without a planet under ""
  std::map<std::string, std::size_t> itemsPerType;
  // By the config field that says what kind of monster or pick-up it is; "" when it has none.
  std::map<std::string, std::size_t> monstersPerKind;  // `which`
  std::map<std::string, std::size_t> pickupsPerKind;   // `gives`
  // Ids the columnar form leaves to be generated, and those it must store.
  std::size_t generatedIds = 0;
  std::size_t storedIds = 0;
};

CampaignStats campaignStats(const Campaign& campaign);

}  // namespace twinnel::world
