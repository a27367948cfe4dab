#include "sim/loop/tick_room.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sim/loop/character_clocks.h"
#include "sim/loop/particles.h"
#include "sim/loop/tick_item.h"
#include "sim/lives/lose_life.h"
#include "sim/loop/tick_order.h"
#include "sim/rider_motion.h"
#include "sim/snap_to_pixels.h"
#include "sim/update_standing.h"
#include "world/error.h"
#include "world/game/current_room.h"
#include "world/geometry/vectors.h"
#include "world/room/room_operations.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

// Items whose time ran out leave the room; a character leaving so has finished dying and
// restarts, a life the poorer.
void removeExpired(Simulation& simulation, world::LiveRoom& room) {
  simulation.expired.clear();
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const std::optional<double>& expires = room.item(handle).state.expires;
    if (expires && *expires < room.roomTime) simulation.expired.push_back(handle);
  }
  for (const world::ItemHandle handle : simulation.expired) {
    // A restart may have taken an expired item along already.
    if (!room.contains(handle)) continue;
    world::LiveItem gone = world::removeItemFromRoom(room, handle);
    if (world::isCharacterType(gone.type)) loseLife(simulation, room, std::move(gone), -1);
  }
}

void tickItems(Simulation& simulation, world::LiveRoom& room, double dt) {
  collectTickOrder(room, simulation.tickOrder);
  for (const world::ItemRef ref : simulation.tickOrder) {
    // A restart or a room change has taken the current character out of this room object.
    if (world::currentRoom(simulation.game) != &room) return;
    const world::ItemHandle handle = room.handleOf(ref);
    if (handle == world::kNoItem) continue;
    // Kept aside: the tick may remove the item before a failure needs its name.
    simulation.tickingItemId.assign(room.item(handle).id);
    try {
      tickItem(simulation, room, handle, dt);
    } catch (const std::exception& cause) {
      throw Error("error caught while ticking item \"" + simulation.tickingItemId + "\"", cause);
    }
  }
}

// Floating-point drift leaves positions a hair off whole pixels; put them back on.
void snapNearIntegerPositions(world::LiveRoom& room) {
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::Box& box = room.item(handle).box();
    world::Xyz position{box.x, box.y, box.z};
    if (world::snapNearIntegersInPlace(position)) world::setItemPosition(room, handle, position);
  }
}

}  // namespace

void tickRoom(Simulation& simulation, double dt) {
  world::LiveRoom* room = world::currentRoom(simulation.game);
  if (room == nullptr) return;
  // Items ticked below may move the current character to another room: this sub-step
  // finishes in the room it began in.
  const std::shared_ptr<world::LiveRoom> keepAlive =
      simulation.game.characterRooms.at(simulation.game.currentCharacterName);
  simulation.stepStart.record(*room);
  advanceTimes(simulation.game, *room, dt);
  removeExpired(simulation, *room);
  tickItems(simulation, *room, dt);
  emitCharacterParticles(simulation, *room, dt);
  updateStandingOn(*room);
  snapNearIntegerPositions(*room);
  applyRiderMotion(*room, dt, simulation.stepStart);
  snapToPixels(*room, simulation.moveScratch.neighbourhood);
}

int runFramePhysics(Simulation& simulation, double durationMs) {
  const int steps = std::max(1, static_cast<int>(std::ceil(durationMs / kMaxPhysicsStepMs)));
  const double dt = durationMs / steps;
  for (int step = 0; step < steps; ++step) tickRoom(simulation, dt);
  return steps;
}

}  // namespace twinnel::sim
