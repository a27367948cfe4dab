/*
 * Builds live items for the depth tests: plain items, items carrying a config whose static
 * kItemType picks the item type, and walls facing a given direction.
 */
#pragma once

#include <string>
#include <utility>

#include "world/build/new_item.h"
#include "world/catalogue/item_configs.h"
#include "world/room/live_room.h"
#include "world/room/room_operations.h"

namespace twinnel::render {

// An item with no configuration of its own: ordered by its collision box.
inline world::LiveItem plainItem(std::string id, const world::Box& box, world::ItemType type = world::ItemType::block) {
  return world::newItem(std::move(id), type, box);
}

template <typename Config>
world::LiveItem configuredItem(std::string id, const world::Box& box, Config config) {
  world::LiveItem item = world::newItem(std::move(id), Config::kItemType, box);
  item.config = std::move(config);
  return item;
}

inline world::LiveItem wallFacing(world::DirectionXy4 direction, const world::Box& box = {0, 0, 0, 16, 16, 48}) {
  world::WallConfig config;
  config.direction = direction;
  // The id joins "wall." with the direction name, so walls facing different ways get distinct ids.
  return configuredItem("wall." + std::string(world::directionName(direction)), box, config);
}

}  // namespace twinnel::render
