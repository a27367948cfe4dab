/*
 * Carries riders along with their supports after a delay. At the end of a sub-step,
 * applyRiderMotion gives each rider of a moved support a latent movement: a velocity over a time
 * window shifted by kRiderDelayMs. In the rider's later ticks, replayLatentMovement moves it by
 * the part of each window that falls in the current sub-step. A movement is removed once its
 * window has passed or once the rider has left that support.
 */
#include "sim/rider_motion.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "sim/acted_on.h"
#include "sim/move_item.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

using world::ItemHandle;
using world::LatentMovement;
using world::LiveRoom;
using world::Xyz;

void applyRiderMotion(LiveRoom& room, double dt, const StepStart& start) {
  for (const ItemHandle support : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(support);
    if (item.state.stoodOnBy.empty() ||
        item.state.movedOrResizedOnProgression <= static_cast<double>(start.progression())) {
      continue;
    }
    const world::Box* before = start.boxAtStart(room, support);
    if (before == nullptr) continue;
    // Vertical motion is not replayed: a rising support pushes its riders, a sinking one lets them fall.
    Xyz moved = world::subtractXyz(world::boxPosition(item.box()), world::boxPosition(*before));
    moved.z = 0;
    if (world::xyzEqual(moved, world::kZeroXyz)) continue;
    const LatentMovement movement{room.roomTime + kRiderDelayMs, room.roomTime + dt + kRiderDelayMs,
                                  world::scaleXyz(moved, 1 / dt), room.refTo(support)};
    for (const ItemHandle rider : item.state.stoodOnBy) room.item(rider).free->latentMovement.push_back(movement);
  }
}

void replayLatentMovement(MoveContext& context, ItemHandle rider) {
  LiveRoom& room = context.room;
  const world::ItemRef riderRef = room.refTo(rider);
  const double now = room.roomTime;
  const double windowStart = now - context.dt;
  std::size_t index = 0;
  // Moving the rider can remove it from the room, so each pass checks it through its ref and
  // fetches the pending list again.
  while (room.handleOf(riderRef) != world::kNoItem) {
    std::vector<LatentMovement>& pending = room.item(rider).free->latentMovement;
    if (index >= pending.size()) return;
    const LatentMovement movement = pending[index];
    if (movement.startAtRoomTime > now) {
      ++index;
      continue;
    }
    const world::ItemRef support = room.refTo(room.item(rider).free->standingOn);
    // Dropped now unless a later part of it is still to come.
    const bool done = movement.endAtRoomTime <= now;
    // Movements that ended before this sub-step, or that came from a support the rider no longer
    // stands on, are dropped without effect.
    if (movement.endAtRoomTime <= windowStart || movement.fromStandingOn != support) {
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
      continue;
    }
    if (done) {
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      ++index;
    }
    // Only the time shared by the window and this sub-step counts: a window of 100 to 120 and a
    // sub-step of 110 to 125 give 10 ms of motion.
    const double overlap = std::min(movement.endAtRoomTime, now) - std::max(movement.startAtRoomTime, windowStart);
    if (overlap <= 0) continue;
    const Xyz displacement = world::scaleXyz(movement.velocity, overlap);
    markActedOn(room.item(rider), now, support, actedAxesOf(displacement));
    moveItem(context, rider, displacement);
  }
}

}  // namespace twinnel::sim
