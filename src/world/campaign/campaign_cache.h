#pragma once

#include <string>

#include "world/campaign/campaign_locator.h"

namespace twinnel::world {

// The storage key of a cached single campaign: "campaign/" + user id + "/" + name + "/" + version.
// An empty user id is written "$$noUserId". Our locators always carry a version (-1 for the
// latest), so the "$$noVersion" placeholder of the key scheme never arises here.
std::string campaignCacheKey(const CampaignLocator& locator);

// The storage key of the cached directory listing of the online service.
std::string campaignDirectoryCacheKey(bool publishedOnly);

}  // namespace twinnel::world
