/*
 * Builds the string keys under which single campaigns and the online directory listing are stored
 * in the host's key-value cache.
 */
#include "world/campaign/campaign_cache.h"

namespace twinnel::world {

std::string campaignCacheKey(const CampaignLocator& locator) {
  const std::string userId = locator.userId.empty() ? "$$noUserId" : locator.userId;
  // Version -1 becomes "-1", so the latest version is stored under its own key, apart from each
  // numbered version.
  return "campaign/" + userId + "/" + locator.campaignName + "/" + std::to_string(locator.version);
}

std::string campaignDirectoryCacheKey(bool publishedOnly) {
  return std::string("campaignDirectory/") + (publishedOnly ? "true" : "false");
}

}  // namespace twinnel::world
