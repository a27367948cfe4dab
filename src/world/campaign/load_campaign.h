#pragma once

#include "world/campaign/campaign.h"
#include "world/campaign/campaign_sources.h"

namespace twinnel::world {

// Loads the campaign a locator names:
// - the original campaign from the built-in asset, as it is;
// - a "data:" name from the compressed campaign it carries, cleaned up, under the locator given;
// - anything else from the online service, cleaned up, under the locator of the row the
//   service answers with. Each success is cached; when the service fails, the cached copy is
//   returned, and without one the failure propagates ("could not get campaign").
// Any failure is thrown as "getCampaign queryFn( " + locatorText(locator) + " ) failed" with
// the reason as its cause; nothing partial is returned or cached.
Campaign loadCampaign(const CampaignLocator& locator, const CampaignSources& sources);

}  // namespace twinnel::world
