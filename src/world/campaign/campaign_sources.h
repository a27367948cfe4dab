#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/asset_source.h"
#include "world/campaign/campaign_locator.h"

namespace twinnel::world {

// A campaign row as the online service answers `get_latest_campaign`.
struct OnlineCampaignRow {
  std::string data;  // the campaign in compressed transport form
  std::string createdBy;
  std::string name;
  int version = 0;
  bool published = false;
};

// The online campaign service, as campaign loading needs it.
class OnlineCampaignSource {
 public:
  virtual ~OnlineCampaignSource() = default;

  // The latest campaign matching the locator (any version when it asks for -1). Throws when
  // the service answers with an error or cannot be reached.
  virtual OnlineCampaignRow fetchLatestCampaign(const CampaignLocator& locator) const = 0;
};

// The host's local key-value storage, where online results are cached.
class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, std::string value) = 0;
};

// Where campaigns come from. The online service and the cache are optional.
struct CampaignSources {
  const AssetSource& assets;
  const OnlineCampaignSource* online = nullptr;
  KeyValueStorage* cache = nullptr;
};

}  // namespace twinnel::world
