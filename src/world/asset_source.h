#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twinnel::world {

// Where the game's packaged content comes from. The host serves it from the asset table
// inside the executable; tests serve it from memory.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // The asset's bytes, or nothing when no asset has that path.
  virtual std::optional<std::string> read(std::string_view path) const = 0;
};

// The path of the built-in campaign in every asset source.
inline constexpr std::string_view kBuiltInCampaignPath = "/assets/campaign.columnar";

}  // namespace twinnel::world
