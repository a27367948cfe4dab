#pragma once

#include <optional>
#include <span>
#include <vector>

#include "world/build/described_item.h"
#include "world/catalogue/item_configs.h"
#include "world/geometry/directions.h"

namespace twinnel::world {

// A wall or door of the description with the configuration the layout needs.
struct SideItem {
  const DescribedItem* item = nullptr;
  DirectionXy4 direction = DirectionXy4::towards;
  double length = 1;  // blocks along the side: a wall's tile count; doors span two
};

struct FloorSpan {
  const DescribedItem* item = nullptr;
  Xyz position;  // blocks
  double xTimes = 1;
  double yTimes = 1;
  FloorType floorType = FloorType::standable;
};

// The description's walls and doors indexed by block position and then direction (a later
// item with the same position and direction replaces the earlier one), and its floors. Walls
// and doors are walked in index order: positions as first met, directions as first met.
class RoomLayout {
 public:
  explicit RoomLayout(std::span<const DescribedItem> items);

  std::span<const SideItem> doors() const { return doors_; }
  std::span<const SideItem> walls() const { return walls_; }
  std::span<const FloorSpan> floors() const { return floors_; }

  // The z of the first floor whose footprint, edges included, holds the point; else 0.
  double floorHeightUnder(double x, double y) const;

 private:
  std::vector<SideItem> doors_;
  std::vector<SideItem> walls_;
  std::vector<FloorSpan> floors_;
};

}  // namespace twinnel::world
