#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sim/move_context.h"
#include "sim/move_item.h"
#include "world/room/live_room.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"
#include "world/room_fixtures.h"

namespace twinnel::sim::testing {

using world::Box;
using world::ItemHandle;
using world::ItemType;
using world::LiveItem;
using world::Xyz;

// The touches a move reported, as "mover>touched" by id.
class RecordedTouches : public TouchHandler {
 public:
  std::vector<std::string> seen;
  void handleTouch(const Touch& touch) override {
    seen.push_back(touch.room.item(touch.mover).id + ">" + touch.room.item(touch.touched).id);
  }
};

// A room put together item by item, with what moves in it need.
struct TestRoom {
  world::LiveRoom room;
  MoveScratch scratch;
  RecordedTouches touches;
  double dt = 10;

  ItemHandle add(std::string id, ItemType type, const Box& box) {
    return world::addItemToRoom(room, world::testing::makeItem(std::move(id), type, box));
  }

  // Every free item rests on what holds it up, as in a freshly built room.
  void settle() {
    for (const ItemHandle handle : room.itemsInOrder()) {
      if (!room.item(handle).free) continue;
      const ItemHandle support = world::findSupport(room, handle, room.itemsInOrder());
      if (support != world::kNoItem) world::startStandingOn(room, handle, support);
    }
  }

  MoveContext context() { return {room, dt, &touches, scratch}; }

  bool move(const std::string& id, const Xyz& displacement, const MoveOptions& options = {}) {
    MoveContext moving = context();
    return moveItem(moving, handle(id), displacement, options);
  }

  ItemHandle handle(const std::string& id) const { return room.find(id); }
  LiveItem& item(const std::string& id) { return room.item(handle(id)); }
  const Box& box(const std::string& id) const { return room.item(handle(id)).box(); }
  // The id of what the item stands on, or "" for nothing.
  std::string standingOn(const std::string& id) const {
    const ItemHandle support = room.item(handle(id)).free->standingOn;
    return support == world::kNoItem ? "" : room.item(support).id;
  }
};

}  // namespace twinnel::sim::testing
