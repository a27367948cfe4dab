#pragma once

#include <string_view>

#include "render/architecture/side_facing.h"

// Where a far wall's tiles go. Tiles are drawn one block apart along the wall, from the corner
// the wall's art is anchored at, so that a row of them meets the floor's far edge.

namespace twinnel::render {

inline constexpr double kWallTileHeightPx = 56;

struct PlacedPicture {
  world::Xy position;  // relative to the item's screen position
  world::Xy pivot;
  bool flipX = false;
};

// The art number (0 or 2 for the walls that are drawn) of a wall at this quarter.
int wallArtNumber(const SideFacing& facing, const world::Xy& quarter);

// Tile `index` (0-based along the wall's width axis) of a wall `depth` pixels thick.
PlacedPicture wallTilePlacement(const SideFacing& facing, double depth, int index, const world::Xy& quarter);

// The last tile of a far wall in screen order: the one that may end at a doorway.
int lastTileOnScreen(const SideFacing& facing, int tileCount, const world::Xy& quarter);

// The one-pixel column beyond a wall's last tile on screen, where the wall continuing round the
// corner would stand; when no wall is there the row ends at a doorway.
world::Box doorwayProbe(const world::Box& wall, const SideFacing& facing, int unmirroredArtNumber,
                        const world::Xy& quarter);

// Where a moon-base wall screen sits over its tile: beside the tile's middle, up the wall.
world::Xy wallScreenOffset(int unmirroredArtNumber);

}  // namespace twinnel::render
