/*
 * Indexes a room description's doors, walls and floors for the room builder. The constructor walks
 * the items once: doors and walls are filed by block position and direction through fileSideItem,
 * and floors are appended in description order. floorHeightUnder then answers from the floors
 * alone. Every entry points into the span given to the constructor, so those items must outlive
 * the layout.
 */
#include "world/build/room_layout.h"

#include <algorithm>

#include "world/catalogue/config_parts.h"

namespace twinnel::world {

namespace {

// Index order: a new position goes to the end; a new direction at a known position goes after
// the last entry of that position; a known pair is replaced where it stands.
void fileSideItem(std::vector<SideItem>& index, const SideItem& entry) {
  const auto samePosition = [&](const SideItem& other) {
    return other.item->position.x == entry.item->position.x && other.item->position.y == entry.item->position.y;
  };
  const auto same = std::find_if(index.begin(), index.end(), [&](const SideItem& other) {
    return samePosition(other) && other.direction == entry.direction;
  });
  // A door or wall at the same block position and facing the same way replaces the earlier entry
  // in its slot, so the later item wins but keeps the earlier one's place.
  if (same != index.end()) {
    *same = entry;
    return;
  }
  // Searching from the back finds the last entry at this position, and its base() is the slot just
  // after it: [A at (0,0), B at (1,0)] plus C at (0,0) facing another way becomes [A, C, B].
  const auto lastAtPosition = std::find_if(index.rbegin(), index.rend(), samePosition);
  index.insert(lastAtPosition.base(), entry);
}

double wallLength(const WallConfig& config) {
  if (config.tiles) return static_cast<double>(config.tiles->size());
  const Xyz counts = repeatCounts(config.times);
  // Without explicit tiles, a wall facing away or towards takes the x repeat count, and a left or
  // right wall takes the y count.
  return config.direction == DirectionXy4::away || config.direction == DirectionXy4::towards ? counts.x : counts.y;
}

}  // namespace

RoomLayout::RoomLayout(std::span<const DescribedItem> items) {
  for (const DescribedItem& item : items) {
    switch (item.type) {
      case ItemType::door: {
        const auto config = std::get<DoorConfig>(describedConfig(item));
        fileSideItem(doors_, {&item, config.direction, 2});
        break;
      }
      case ItemType::wall: {
        const auto config = std::get<WallConfig>(describedConfig(item));
        fileSideItem(walls_, {&item, config.direction, wallLength(config)});
        break;
      }
      case ItemType::floor: {
        const auto config = std::get<FloorConfig>(describedConfig(item));
        const Xyz counts = repeatCounts(config.times);
        floors_.push_back({&item, item.position, counts.x, counts.y, config.floorType});
        break;
      }
      default: break;
    }
  }
}

double RoomLayout::floorHeightUnder(double x, double y) const {
  for (const FloorSpan& floor : floors_) {
    if (floor.position.x <= x && x <= floor.position.x + floor.xTimes && floor.position.y <= y &&
        y <= floor.position.y + floor.yTimes) {
      return floor.position.z;
    }
  }
  return 0;
}

}  // namespace twinnel::world
