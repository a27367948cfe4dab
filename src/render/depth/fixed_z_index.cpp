/*
 * Decides which items get a fixed draw depth rather than being ordered. An item's own fixedZIndex
 * wins, near walls then get kNearWallZIndex, and all other items get none.
 */
#include "render/depth/fixed_z_index.h"

#include "render/depth/item_config.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/direction_vectors.h"

namespace twinnel::render {

bool directionIsNear(const world::Xyz& direction, const world::Xy& quarter) {
  const world::Xy turned = world::rotateIntoCameraFrame(world::Xy{direction.x, direction.y}, quarter);
  return turned.x + turned.y < 0;
}

bool isNearWall(const world::LiveItem& item, const world::Xy& quarter) {
  const auto* wall = configOf<world::WallConfig>(item);
  // The type is checked as well as the config, so a non-wall item that carries a WallConfig is
  // never a near wall.
  return item.type == world::ItemType::wall && wall && directionIsNear(world::unitVectorOf(wall->direction), quarter);
}

std::optional<double> fixedZIndexOf(const world::LiveItem& item, const world::Xy& quarter) {
  // Checked first so that an item's own index overrides the near-wall one.
  if (item.fixedZIndex) return item.fixedZIndex;
  if (isNearWall(item, quarter)) return kNearWallZIndex;
  return std::nullopt;
}

}  // namespace twinnel::render
