/*
 * Computes where a far wall's pieces go for a camera quarter. Tile corners are built in world
 * space, at a block's spacing along the wall's width axis, then projected to screen. The rest
 * gives the tile last in screen order, the thin column beyond it that tells whether a doorway
 * follows, and the moon-base screen offset. Whether the camera reverses the width axis picks which
 * end of the row is used. Art number 2 picks the pivot, probe diagonal and screen side.
 */
#include "render/architecture/wall_layout.h"

#include "render/depth/camera_angles.h"
#include "render/depth/projection.h"
#include "world/geometry/boxes.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/units.h"

namespace twinnel::render {

namespace {

constexpr double kWallBlockPx = world::blockSizePx.x;
constexpr double kWallScreenSideOffsetPx = 8;
constexpr double kWallScreenRaisePx = 23;
constexpr double kWallProbeHeightPx = 9999;

}  // namespace

int wallArtNumber(const SideFacing& facing, const world::Xy& quarter) {
  return artFourWayNumber(facing.vector, quarter);
}

PlacedPicture wallTilePlacement(const SideFacing& facing, double depth, int index, const world::Xy& quarter) {
  // A wall on the room's negative side stands a wall's depth further out than its box starts.
  world::Xyz corner = alongAxis(facing.direction, facing.pointsNegative ? depth : 0);
  // With the run reversed on screen the tiles hang from the other end of each block.
  const double start = axisReversedByCamera(facing.width, quarter) ? kWallBlockPx : 0;
  // For index 2 the corner sits two block widths along the width axis, or three when the camera
  // reverses the run.
  world::component(corner, facing.width) = start + kWallBlockPx * index;
  const bool away = wallArtNumber(facing, quarter) == 2;
  // Art number 2 pivots one block across; every tile pivots at its bottom, kWallTileHeightPx down.
  return {projectToScreen(corner, quarter), {away ? kWallBlockPx : 0, kWallTileHeightPx}, spritesFlipped(quarter)};
}

int lastTileOnScreen(const SideFacing& facing, int tileCount, const world::Xy& quarter) {
  // When the camera reverses the run, tile 0 is the one drawn last on screen.
  return axisReversedByCamera(facing.width, quarter) ? 0 : tileCount - 1;
}

world::Box doorwayProbe(const world::Box& wall, const SideFacing& facing, int unmirroredArtNumber,
                        const world::Xy& quarter) {
  world::Xyz corner;
  world::component(corner, facing.width) = axisReversedByCamera(facing.width, quarter)
                                               ? world::boxMin(wall, facing.width)
                                               : world::boxMax(wall, facing.width) - kWallBlockPx;
  world::component(corner, facing.direction) = world::boxMax(wall, facing.direction) - kWallBlockPx;
  // One block diagonally outward in camera space, the sign chosen by the art number, then turned
  // back into world axes before being added to the corner.
  const world::Xy diagonal = unmirroredArtNumber == 2 ? world::Xy{kWallBlockPx, -kWallBlockPx}
                                                      : world::Xy{-kWallBlockPx, kWallBlockPx};
  const world::Xy beyond = world::rotateOutOfCameraFrame(diagonal, quarter);
  // A 1 x 1 footprint reaching from height 0 far upward, so a wall at any height in that column is
  // found.
  return {corner.x + beyond.x, corner.y + beyond.y, 0, 1, 1, kWallProbeHeightPx};
}

world::Xy wallScreenOffset(int unmirroredArtNumber) {
  // Art number 2 shifts the screen left, any other number right; both are raised the same distance
  // up the wall.
  return {unmirroredArtNumber == 2 ? -kWallScreenSideOffsetPx : kWallScreenSideOffsetPx, -kWallScreenRaisePx};
}

}  // namespace twinnel::render
