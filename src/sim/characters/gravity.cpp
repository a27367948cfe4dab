/*
 * Produces a free item's gravity velocity for this tick from the one it already has. Non-solid
 * items and items resting on a support get zero. Unsupported items and items on a sinking lift
 * accelerate downwards, capped by their type's terminal speed.
 */
#include "sim/characters/gravity.h"

#include <algorithm>

#include "sim/characters/character_constants.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

using world::Velocity;

bool isSinkingLift(const world::LiveItem& support) {
  return support.type == world::ItemType::lift && support.state.vels.get(Velocity::lift).z < 0;
}

MechanicsResult gravityOf(double z) { return MechanicsResult::velocity(Velocity::gravity, {0, 0, z}); }

}  // namespace

double terminalFallSpeed(world::ItemType type) {
  // twinnel falls at zozo's slower speed.
  const bool floats = type == world::ItemType::zozo || type == world::ItemType::twinnel;
  return floats ? kZozoTerminalFallSpeed : kTerminalFallSpeed;
}

MechanicsResult gravityMechanic(MechanicsContext& context, world::ItemHandle handle) {
  const world::LiveItem& item = context.room.item(handle);
  if (!item.free) return kSteady;
  // An item that is not solid for everything gets no fall at all.
  if (!world::isSolidFor(item, nullptr)) return gravityOf(0);

  const world::ItemHandle support = item.free->standingOn;
  // On a sinking lift the fall keeps building, so the item follows the lift down rather than
  // resting on it.
  if (support != world::kNoItem && !isSinkingLift(context.room.item(support))) return gravityOf(0);
  // Example: from rest with dt 16 this gives -0.0032. zozo reaches its cap of 0.024 after 120 ms,
  // and other items reach 0.072 after 360 ms.
  const double falling = item.state.vels.get(Velocity::gravity).z - kGravityAccel * context.dt;
  return gravityOf(std::max(falling, -terminalFallSpeed(item.type)));
}

}  // namespace twinnel::sim
