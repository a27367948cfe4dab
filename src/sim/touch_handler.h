#pragma once

#include "world/geometry/records.h"
#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// One item moving into another.
struct Touch {
  world::LiveRoom& room;
  world::ItemHandle mover;
  world::ItemHandle touched;
  // How far the mover has come in this move so far.
  world::Xyz movementVector;
  double dt = 0;
};

// Where the interaction rules hear about touches. The handler may change the room in any way,
// removing either item included; the game state is the handler's to reach.
class TouchHandler {
 public:
  virtual ~TouchHandler() = default;
  virtual void handleTouch(const Touch& touch) = 0;
};

}  // namespace twinnel::sim
