#include "render/architecture/wall_layout.h"

#include "render/depth/camera_angles.h"
#include "render/depth/projection.h"
#include "world/geometry/units.h"

namespace twinnel::render {

namespace {

constexpr double kWallBlockPx = world::blockSizePx.x;
constexpr double kWallScreenSideOffsetPx = 8;
constexpr double kWallScreenRaisePx = 23;

}  // namespace

int wallArtNumber(const SideFacing& facing, const world::Xy& quarter) {
  return artFourWayNumber(facing.vector, quarter);
}

PlacedPicture wallTilePlacement(const SideFacing& facing, double depth, int index, const world::Xy& quarter) {
  // A wall on the room's negative side stands a wall's depth further out than its box starts.
  world::Xyz corner = alongAxis(facing.direction, facing.pointsNegative ? depth : 0);
  // With the run reversed on screen the tiles hang from the other end of each block.
  const double start = axisReversedByCamera(facing.width, quarter) ? kWallBlockPx : 0;
  world::component(corner, facing.width) = start + kWallBlockPx * index;
  const bool away = wallArtNumber(facing, quarter) == 2;
  return {projectToScreen(corner, quarter), {away ? kWallBlockPx : 0, kWallTileHeightPx}, spritesFlipped(quarter)};
}

world::Xy wallScreenOffset(int unmirroredArtNumber) {
  return {unmirroredArtNumber == 2 ? -kWallScreenSideOffsetPx : kWallScreenSideOffsetPx, -kWallScreenRaisePx};
}

}  // namespace twinnel::render
