#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Names one campaign: who wrote it, its name and which version (-1 for the latest).
struct CampaignLocator {
  std::string userId;
  std::string campaignName;
  int version = -1;
  friend bool operator==(const CampaignLocator&, const CampaignLocator&) = default;
};

inline constexpr int kLatestCampaignVersion = -1;

// The campaign that travels inside the program.
CampaignLocator originalCampaignLocator();

// Campaign names with this prefix carry a whole compressed campaign after it.
inline constexpr std::string_view kEmbeddedCampaignPrefix = "data:";

bool isOriginalCampaign(const CampaignLocator& locator);
bool isEmbeddedCampaign(const CampaignLocator& locator);

// Throws twinnel::Error when a field is missing or of the wrong type.
void to_json(nlohmann::json& json, const CampaignLocator& locator);
void from_json(const nlohmann::json& json, CampaignLocator& locator);

// Compact JSON with the fields in declaration order (userId, campaignName, version), as messages
// quote a locator: {"userId":"@@original","campaignName":"original","version":-1}.
std::string locatorText(const CampaignLocator& locator);

}  // namespace twinnel::world
