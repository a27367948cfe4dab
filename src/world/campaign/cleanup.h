#pragma once

#include <cstddef>

#include "world/campaign/campaign.h"

namespace twinnel::world {

// Limits on what a downloaded room may ask the clean-up to create, far above any real room, so
// that a single item cannot claim unbounded memory.
inline constexpr double kMaxWallTilesPerWall = 1024;
inline constexpr double kMaxTowerPiecesPerBlock = 4096;

// Brings a campaign from the online service or a "data:" name into the form the built-in one
// has: walls written with `times` get their `tiles` from the planet's tile cycle, and tower
// blocks spread over x or y become one tower item per column. Fails with a twinnel::Error
// naming the room when an item cannot be cleaned up.
void cleanUpDownloadedCampaign(Campaign& campaign);

}  // namespace twinnel::world
