/*
 * Ticks a single item in order: touches while standing, mechanics, standing effects, then one
 * combined displacement moved with collision resolution, and finally latent movement for free
 * items. After each stage that can restart or teleport, the item's ref is checked against its
 * slot, so no later stage is applied to a newcomer in that slot.
 */
#include "sim/loop/tick_item.h"

#include "sim/interactions/character_contact.h"
#include "sim/loop/clamp_speed.h"
#include "sim/loop/item_mechanics.h"
#include "sim/loop/mechanics_context_for.h"
#include "sim/loop/particles.h"
#include "sim/mechanics_results.h"
#include "sim/move_item.h"
#include "sim/rider_motion.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

using world::ItemType;
using world::LiveItem;
using world::Xyz;

// Free items, lifts and fired doughnuts add their velocities to the displacement; other items move
// only by mechanic results.
bool movesByVelocity(const LiveItem& item) {
  return item.free.has_value() || item.type == ItemType::lift || item.type == ItemType::firedDoughnut;
}

Xyz velocitySum(const world::Vels& vels) {
  Xyz sum;
  // Adds every velocity slot that is present, in enum order.
  for (std::size_t i = 0; i < world::kVelocityCount; ++i) {
    const auto which = static_cast<world::Velocity>(i);
    if (vels.has(which)) world::addXyzInPlace(sum, vels.get(which));
  }
  return sum;
}

}  // namespace

void tickItem(Simulation& simulation, world::LiveRoom& room, world::ItemHandle handle, double dt) {
  // A restart or a teleport may put a new item in the same slot: the results are not for it.
  const world::ItemRef ticking = room.refTo(handle);
  const auto stillHere = [&room, &ticking, handle] { return room.handleOf(ticking) == handle; };
  contactWhileStanding(simulation, room, handle);
  if (!stillHere()) return;
  MechanicsContext context = mechanicsContextFor(simulation, room, handle, dt);
  MechanicsResults results;
  runItemMechanics(context, handle, simulation.moveScratch.neighbourhood, results);
  if (!stillHere()) return;
  standingEffects(simulation, room, handle);
  if (!stillHere()) return;

  LiveItem& item = room.item(handle);
  Xyz displacement;
  // When applyResults returns true, the speed clamp below is skipped.
  const bool placed = applyResults(item, results, displacement);
  if (movesByVelocity(item)) world::addXyzInPlace(displacement, world::scaleXyz(velocitySum(item.state.vels), dt));
  // The sparkle can add an item to the room, so the clamp re-fetches the item by handle instead of
  // using `item`.
  emitCrownSparkle(simulation, room, handle, dt);  // may add to the room: `item` is stale after
  if (!placed) clampSpeed(room.item(handle), displacement, dt);

  MoveContext move{room, dt, simulation.touches, simulation.moveScratch};
  moveItem(move, handle, displacement);
  // The move may remove the item; latent movement replays only for a free item still in the room.
  if (room.contains(handle) && room.item(handle).free) replayLatentMovement(move, handle);
}

}  // namespace twinnel::sim
