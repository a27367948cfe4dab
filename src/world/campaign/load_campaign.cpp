/*
 * Chooses a campaign's source from its locator and loads it. The built-in asset is decoded from
 * the columnar form. An embedded name or an online row is decompressed, given a locator and
 * cleaned up. Online loads are written to a key-value cache and read back from it when fetching
 * fails. loadCampaign wraps any failure as one Error with its cause.
 */
#include "world/campaign/load_campaign.h"

#include <optional>
#include <utility>

#include "world/campaign/bounded_json.h"
#include "world/campaign/campaign_cache.h"
#include "world/campaign/campaign_forms.h"
#include "world/campaign/cleanup.h"
#include "world/campaign/columnar.h"
#include "world/campaign/transport.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

Campaign loadBuiltInCampaign(const AssetSource& assets) {
  const std::optional<std::string> file = assets.read(kBuiltInCampaignPath);
  if (!file) throw Error("the built-in campaign asset " + std::string(kBuiltInCampaignPath) + " is missing");
  return decodeColumnar(parseUntrustedJson(*file));
}

// The campaign a download carries, filed under the locator it was found by: a plain campaign
// made in the editor need not name itself.
Campaign campaignFromDownload(nlohmann::json object, const CampaignLocator& locator) {
  // Any locator the download carries is overwritten, so the campaign is filed under the one it was
  // found by.
  if (object.is_object()) object["locator"] = locator;
  Campaign campaign = campaignFromObject(std::move(object));
  cleanUpDownloadedCampaign(campaign);
  return campaign;
}

Campaign loadEmbeddedCampaign(const CampaignLocator& locator) {
  // Relies on isEmbeddedCampaign having been checked first, so the name is at least as long as the
  // prefix.
  const std::string_view data = std::string_view(locator.campaignName).substr(kEmbeddedCampaignPrefix.size());
  return campaignFromDownload(decompressObject(data), locator);
}

Campaign fetchOnlineCampaign(const CampaignLocator& locator, const OnlineCampaignSource* online) {
  if (!online) throw Error("could not get campaign", Error("no online campaign service is configured"));
  OnlineCampaignRow row;
  try {
    row = online->fetchLatestCampaign(locator);
  } catch (const std::exception& cause) {
    throw Error("could not get campaign", cause);
  }
  Campaign campaign;
  // The locator and published flag come from the row, not the request; only the rooms are kept
  // from the decoded campaign.
  campaign.locator = {row.createdBy, row.name, row.version};
  campaign.rooms = campaignFromDownload(decompressObject(row.data), campaign.locator).rooms;
  campaign.meta = CampaignMeta{row.published};
  return campaign;
}

// A cache entry that cannot be read is no better than none: the caller reports its own failure.
std::optional<Campaign> cachedCampaign(const CampaignLocator& locator, const KeyValueStorage* cache) {
  if (!cache) return std::nullopt;
  const std::optional<std::string> text = cache->get(campaignCacheKey(locator));
  if (!text) return std::nullopt;
  try {
    return campaignFromJson(parseUntrustedJson(*text));
  } catch (const Error&) {
    return std::nullopt;
  }
}

Campaign loadOnlineCampaign(const CampaignLocator& locator, const CampaignSources& sources) {
  try {
    Campaign campaign = fetchOnlineCampaign(locator, sources.online);
    // Only a campaign fetched and decoded without error is cached, under the requested locator's
    // key, which is also where the fallback looks.
    if (sources.cache) sources.cache->set(campaignCacheKey(locator), campaignToText(campaign));
    return campaign;
  } catch (const std::exception&) {
    if (std::optional<Campaign> cached = cachedCampaign(locator, sources.cache)) return std::move(*cached);
    // Without a readable cached copy the original failure propagates unchanged.
    throw;
  }
}

}  // namespace

Campaign loadCampaign(const CampaignLocator& locator, const CampaignSources& sources) {
  try {
    if (isOriginalCampaign(locator)) return loadBuiltInCampaign(sources.assets);
    if (isEmbeddedCampaign(locator)) return loadEmbeddedCampaign(locator);
    return loadOnlineCampaign(locator, sources);
  } catch (const std::exception& cause) {
    throw Error("getCampaign queryFn( " + locatorText(locator) + " ) failed", cause);
  }
}

}  // namespace twinnel::world
