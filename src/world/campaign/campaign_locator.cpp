/*
 * Defines the locator of the built-in campaign and the tests for it and for embedded campaigns,
 * and converts locators to and from JSON. from_json checks each field's presence and type, and the
 * version's range, before it assigns anything, so a failed read leaves the target locator as it
 * was.
 */
#include "world/campaign/campaign_locator.h"

#include <limits>

#include "world/error.h"

namespace twinnel::world {

CampaignLocator originalCampaignLocator() { return {"@@original", "original", kLatestCampaignVersion}; }

bool isOriginalCampaign(const CampaignLocator& locator) {
  const CampaignLocator original = originalCampaignLocator();
  // The version is not compared, so a locator for any version of the original campaign counts as
  // original.
  return locator.userId == original.userId && locator.campaignName == original.campaignName;
}

bool isEmbeddedCampaign(const CampaignLocator& locator) {
  return locator.campaignName.starts_with(kEmbeddedCampaignPrefix);
}

void to_json(nlohmann::json& json, const CampaignLocator& locator) {
  json = {{"userId", locator.userId}, {"campaignName", locator.campaignName}, {"version", locator.version}};
}

void from_json(const nlohmann::json& json, CampaignLocator& locator) {
  const auto field = [&json](const char* name, bool (nlohmann::json::*hasType)() const noexcept) -> const nlohmann::json& {
    // A non-object makes every field look missing, so it fails with the same Error as a missing
    // field.
    const auto found = json.is_object() ? json.find(name) : json.end();
    if (found == json.end() || !((*found).*hasType)()) {
      throw Error(std::string("campaign locator needs ") + name + " of the right type");
    }
    return *found;
  };
  const nlohmann::json& version = field("version", &nlohmann::json::is_number_integer);
  // Compared as a double so that unsigned values too large for an int cannot wrap into range.
  const auto versionNumber = version.get<double>();
  // For example, -2 or 3000000000 throws, while -1 (latest) and 0 pass.
  if (versionNumber < kLatestCampaignVersion || versionNumber > std::numeric_limits<int>::max()) {
    throw Error("campaign locator version is out of range: " + version.dump());
  }
  locator = {field("userId", &nlohmann::json::is_string).get<std::string>(),
             field("campaignName", &nlohmann::json::is_string).get<std::string>(), static_cast<int>(versionNumber)};
}

std::string locatorText(const CampaignLocator& locator) {
  // ordered_json keeps insertion order; plain nlohmann::json would sort the keys alphabetically to
  // campaignName, userId, version.
  const nlohmann::ordered_json ordered = {
      {"userId", locator.userId}, {"campaignName", locator.campaignName}, {"version", locator.version}};
  return ordered.dump();
}

}  // namespace twinnel::world
