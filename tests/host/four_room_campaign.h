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

// An asset table whose built-in campaign is four small rooms of the castle, packed as the build
// packs it: small enough that scripts walk through it in a few seconds of game time.
inline const PackedAssetsFixture& fourRoomCampaignAssets() {
  static const PackedAssetsFixture assets(
      {{std::string(world::kBuiltInCampaignPath), fileText(TWINNEL_TEST_DATA "/campaign/four_rooms.columnar")}});
  return assets;
}

}  // namespace twinnel::host::testing
