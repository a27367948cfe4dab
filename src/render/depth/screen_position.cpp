/*
 * Finds the screen point where an item is drawn: its box's minimum corner projected at the drawing
 * angle. That point is snapped to the pixel grid, except for items in the static set while the
 * angle sits between quarters.
 */
#include "render/depth/screen_position.h"

#include <cmath>

#include "render/depth/item_config.h"
#include "render/depth/projection.h"
#include "world/geometry/camera_orientation.h"

namespace twinnel::render {

using world::ItemType;

// Rounds half up to the nearest 1/pixelScale; e.g. 10.3 at scale 2 gives floor(21.1) / 2 = 10.5.
double snapToPixelGrid(double value, double pixelScale) { return std::floor(value * pixelScale + 0.5) / pixelScale; }

bool inStaticSet(const world::LiveItem& item) {
  switch (item.type) {
    case ItemType::wall:
    case ItemType::floor:
    case ItemType::doorFrame:
    case ItemType::doorLegs:
    case ItemType::deadlyBlock:
    case ItemType::pushableBlock:
    case ItemType::movingPlatform:
    case ItemType::barrier:
    case ItemType::teleporter:
    case ItemType::conveyor:
    case ItemType::spikes:
    case ItemType::hushPuppy:
    case ItemType::lamp:
    case ItemType::lightBeam:
      return true;
    case ItemType::block: {
      const auto* config = configOf<world::BlockConfig>(item);
      // Every block style but tower is static, and a block with no config counts as static; the
      // portable and sliding cases below follow the same pattern.
      return !config || config->style != world::BlockStyle::tower;
    }
    case ItemType::portableBlock: {
      const auto* config = configOf<world::PortableBlockConfig>(item);
      return !config || config->style != world::PortableBlockStyle::drum;
    }
    case ItemType::slidingBlock: {
      const auto* config = configOf<world::SlidingBlockConfig>(item);
      return !config || config->style != world::SlidingBlockStyle::puck;
    }
    case ItemType::pickup: {
      const auto* config = configOf<world::PickupConfig>(item);
      // Pickups run the other way: only those with a config that gives a scroll are static.
      return config && config->gives == world::PickupKind::scroll;
    }
    default:
      return false;
  }
}

world::Xy itemScreenPosition(const world::LiveItem& item, const world::Xy& drawingAngle, double pixelScale) {
  const world::Box& box = item.box();
  const world::Xy projected = projectToScreen({box.x, box.y, box.z}, drawingAngle);
  // Between quarters, static items keep their exact projected point; all items at a quarter, and
  // moving items at any angle, are snapped.
  if (!world::isAtQuarter(drawingAngle) && inStaticSet(item)) return projected;
  return {snapToPixelGrid(projected.x, pixelScale), snapToPixelGrid(projected.y, pixelScale)};
}

}  // namespace twinnel::render
