/*
 * Turns a box's four footprint corners into the camera's frame and keeps each rotated axis's
 * minimum and maximum. The height range is carried over unchanged.
 */
#include "render/depth/rotated_footprint.h"

#include <algorithm>

#include "world/geometry/camera_orientation.h"

namespace twinnel::render {

RotatedFootprint rotatedFootprint(const world::Box& box, const world::Xy& angle) {
  const world::Xy corners[] = {
      world::rotateIntoCameraFrame(world::Xy{box.x, box.y}, angle),
      world::rotateIntoCameraFrame(world::Xy{box.x + box.xd, box.y}, angle),
      world::rotateIntoCameraFrame(world::Xy{box.x, box.y + box.yd}, angle),
      world::rotateIntoCameraFrame(world::Xy{box.x + box.xd, box.y + box.yd}, angle),
  };
  // Seeding from the first corner lets the loop over all four corners, that one included, give
  // exact ranges; z is not rotated because the rotation acts on x and y only.
  RotatedFootprint footprint{corners[0].x, corners[0].x, corners[0].y, corners[0].y, box.z, box.z + box.zd};
  for (const world::Xy& corner : corners) {
    footprint.xMin = std::min(footprint.xMin, corner.x);
    footprint.xMax = std::max(footprint.xMax, corner.x);
    footprint.yMin = std::min(footprint.yMin, corner.y);
    footprint.yMax = std::max(footprint.yMax, corner.y);
  }
  return footprint;
}

}  // namespace twinnel::render
