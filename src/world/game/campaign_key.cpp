#include "world/game/campaign_key.h"

#include <nlohmann/json.hpp>

namespace twinnel::world {

std::string campaignKey(const CampaignLocator& locator) {
  // nlohmann's objects keep their keys sorted, which is the order the key needs.
  const nlohmann::json key = {{"userId", locator.userId}, {"campaignName", locator.campaignName}};
  return key.dump();
}

}  // namespace twinnel::world
