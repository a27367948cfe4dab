#pragma once

#include "sim/move_scratch.h"
#include "sim/touch_handler.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// What every move of one sub-step shares.
struct MoveContext {
  world::LiveRoom& room;
  double dt = 0;
  TouchHandler* touches = nullptr;  // none: touches go unreported
  MoveScratch& scratch;
};

}  // namespace twinnel::sim
