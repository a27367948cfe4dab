#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/packed_assets_fixture.h"
#include "world/asset_source.h"

namespace twinnel::host::testing {

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An asset table holding the built-in campaign, packed as the build packs it.
inline const PackedAssetsFixture& builtInCampaignAssets() {
  static const PackedAssetsFixture assets(
      {{std::string(world::kBuiltInCampaignPath), fileText(TWINNEL_TEST_DATA "/../../assets/campaign/campaign.columnar")}});
  return assets;
}

}  // namespace twinnel::host::testing
