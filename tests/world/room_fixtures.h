#pragma once

#include <string>

#include "world/room/live_item.h"
#include "world/room/live_room.h"
#include "world/room/type_rules.h"

namespace twinnel::world::testing {

// A bare item of the type with the state the rules need: free items get their free state and
// gravity, walls and door frames refuse riders.
inline LiveItem makeItem(std::string id, ItemType type, const Box& box) {
  LiveItem item;
  item.id = std::move(id);
  item.type = type;
  item.payload = payloadFor(type);
  item.state.box = box;
  if (isFreeType(type)) {
    item.free.emplace();
    item.state.vels.set(Velocity::gravity, {});
  }
  item.state.stoodOnByFixedEmpty = type == ItemType::wall || type == ItemType::doorFrame;
  return item;
}

}  // namespace twinnel::world::testing
