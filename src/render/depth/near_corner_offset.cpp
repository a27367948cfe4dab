/*
 * Decides which item types shift their sprite to the box corner nearest the camera, and computes
 * that shift on screen.
 */
#include "render/depth/near_corner_offset.h"

#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "render/depth/projection.h"

namespace twinnel::render {

using world::ItemType;

bool hasNearCornerOffset(ItemType type) {
  switch (type) {
    case ItemType::floor:
    case ItemType::wall:
    case ItemType::doorFrame:
    case ItemType::doorLegs:
    case ItemType::floatingText:
    case ItemType::lightBeam:
      return false;
    default:
      return true;
  }
}

world::Xy nearCornerOffset(const world::LiveItem& item, const world::Xy& quarter) {
  const NearSides near = nearSidesOf(quarter);
  const world::Xyz times = repeatCountsOf(item);
  const world::Box& box = item.box();
  // Uses one repeat's extent on each near axis and 0 on far axes; e.g. xd 48 with times.x 3 on a
  // near x side gives 16 pixels, then projected at the quarter angle.
  return projectToScreen({near.nearX ? box.xd / times.x : 0, near.nearY ? box.yd / times.y : 0, 0}, quarter);
}

}  // namespace twinnel::render
