#pragma once

#include <string>

#include "world/geometry/boxes.h"
#include "world/room/live_item.h"

namespace twinnel::world {

// An item with its type's empty payload and a box, ready for the builder to fill in.
inline LiveItem newItem(std::string id, ItemType type, const Box& box) {
  LiveItem item;
  item.id = std::move(id);
  item.type = type;
  item.payload = payloadFor(type);
  item.state.box = box;
  return item;
}

// Volumes only the simulation sees: drawn behind everything and excluded from depth sorting.
inline constexpr double kBehindEverything = -2;

}  // namespace twinnel::world
