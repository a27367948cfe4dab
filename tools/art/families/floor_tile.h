#pragma once

#include <functional>

#include "art/core/art_book.h"
#include "art/families/scenery_ramps.h"

// A floor tile's picture is one block of floor seen from above: a diamond touching the middle
// of each side of its 32 × 16 picture, with quarters of its neighbours in the corners, so the
// game can repeat it in rows and columns and the blocks still meet on the world's grid. A
// design says what lies at each spot of a block.

namespace twinnel::art {

inline constexpr int kFloorTileWidth = 32;
inline constexpr int kFloorTileHeight = 16;
inline constexpr int kBlockSide = 16;

// A spot on the block, in world pixels from its corner: 0 to 15 along x and along y.
struct FloorSpot {
  int x;
  int y;
};

using FloorDesign = std::function<FacePaint(FloorSpot)>;

// The spot of the block a pixel of the tile picture shows.
FloorSpot floorSpotAt(int pictureX, int pictureY);

// The tile picture of a design, `darker` steps of shade below full light.
RgbaImage floorTilePicture(const FloorDesign& design, int darker);

}  // namespace twinnel::art
