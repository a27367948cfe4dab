#pragma once

#include <string>

#include "four_room_campaign.h"
#include "host/asset_table.h"
#include "host/packed_assets_fixture.h"
#include "world/asset_source.h"

namespace twinnel::host::testing {

// An asset table holding the campaign as the build compiles it.
inline const AssetTable& builtCampaignAssets() {
  static const PackedAssetsFixture assets(
      {{std::string(world::kBuiltInCampaignPath), fileText(TWINNEL_BUILT_CAMPAIGN)}});
  static const AssetTable table(assets.packed());
  return table;
}

}  // namespace twinnel::host::testing
