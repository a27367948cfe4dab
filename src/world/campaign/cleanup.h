#pragma once

#include <cstddef>

#include "world/campaign/campaign.h"

namespace twinnel::world {

// Limits on what a downloaded campaign may ask the clean-up to create, far above any real one
// (the built-in campaign has 1,425 walls, and its tower blocks would split into 25 pieces), so
// that neither a single item nor a few kilobytes of many can claim unbounded memory and time.
inline constexpr double kMaxWallTilesPerWall = 1024;
inline constexpr std::size_t kMaxWallTilesPerCampaign = 65536;
inline constexpr std::size_t kMaxTowerPiecesPerCampaign = 1024;

// Brings a campaign from the online service or a "data:" name into the form the built-in one
// has: walls written with `times` get their `tiles` from the planet's tile cycle, and tower
// blocks spread over x or y become one tower item per column. Fails with a twinnel::Error
// naming the room when an item cannot be cleaned up.
void cleanUpDownloadedCampaign(Campaign& campaign);

}  // namespace twinnel::world
