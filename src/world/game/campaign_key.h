#pragma once

#include <string>

#include "world/campaign/campaign_locator.h"

namespace twinnel::world {

// The key a campaign's save is kept under: the compact JSON text of the locator's
// `campaignName` and `userId`, in name order. The version is left out, so a campaign has one
// save whatever its version.
std::string campaignKey(const CampaignLocator& locator);

}  // namespace twinnel::world
