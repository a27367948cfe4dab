#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "world/build/new_item.h"
#include "world/catalogue/item_configs.h"
#include "world/room/room_operations.h"

namespace twinnel::render {

inline constexpr double kBusyRoomBlockPx = 16;

// A square room scaled to the item count: a floor of tiles, walls on the two far sides,
// stacks of blocks, and one in ten items a character-sized mover that wanders every frame.
class BusyRoom {
 public:
  explicit BusyRoom(int itemCount) {
    const int side = std::max(4, static_cast<int>(std::sqrt(itemCount * 0.4)));
    const double sidePx = side * kBusyRoomBlockPx;
    int made = 0;
    for (int x = 0; x < side && made < itemCount; ++x) {
      for (int y = 0; y < side && made < itemCount; ++y, ++made) add(world::ItemType::floor, {x * kBusyRoomBlockPx, y * kBusyRoomBlockPx, -12, kBusyRoomBlockPx, kBusyRoomBlockPx, 12});
    }
    for (int along = 0; along < side && made + 2 <= itemCount; ++along, made += 2) {
      addWall(world::DirectionXy4::away, {along * kBusyRoomBlockPx, sidePx, 0, kBusyRoomBlockPx, kBusyRoomBlockPx, 48});
      addWall(world::DirectionXy4::left, {sidePx, along * kBusyRoomBlockPx, 0, kBusyRoomBlockPx, kBusyRoomBlockPx, 48});
    }
    for (; made < itemCount; ++made) {
      if (made % 10 == 0) {
        movers_.push_back(add(world::ItemType::zozo, {coordinate(sidePx - 12), coordinate(sidePx - 12), 0, 12, 12, 24}));
      } else {
        const double x = std::floor(coordinate(sidePx - kBusyRoomBlockPx) / kBusyRoomBlockPx) * kBusyRoomBlockPx;
        const double y = std::floor(coordinate(sidePx - kBusyRoomBlockPx) / kBusyRoomBlockPx) * kBusyRoomBlockPx;
        add(world::ItemType::block, {x, y, 12.0 * static_cast<double>(next() % 4), kBusyRoomBlockPx, kBusyRoomBlockPx, 12});
      }
    }
  }

  const world::LiveRoom& room() const { return room_; }

  // Each mover steps a pixel along its own diagonal, turning back every 64 frames. Boxes are
  // moved in place: the ordering reads nothing else.
  void moveMovers() {
    ++frame_;
    for (std::size_t i = 0; i < movers_.size(); ++i) {
      world::Box& box = room_.item(movers_[i]).state.box;
      const double step = (frame_ / 64 + i) % 2 == 0 ? 1 : -1;
      box.x += step;
      box.y += (i % 3 == 0 ? -step : step);
    }
  }

 private:
  world::ItemHandle add(world::ItemType type, const world::Box& box) {
    return world::addItemToRoom(room_, world::newItem(std::to_string(room_.itemCount()), type, box));
  }

  void addWall(world::DirectionXy4 direction, const world::Box& box) {
    world::LiveItem wall = world::newItem(std::to_string(room_.itemCount()), world::ItemType::wall, box);
    world::WallConfig config;
    config.direction = direction;
    wall.config = config;
    world::addItemToRoom(room_, std::move(wall));
  }

  std::uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  double coordinate(double limit) { return static_cast<double>(next() % 100000) / 100000.0 * limit; }

  world::LiveRoom room_;
  std::vector<world::ItemHandle> movers_;
  std::uint32_t state_ = 12345;
  std::size_t frame_ = 0;
};

}  // namespace twinnel::render
