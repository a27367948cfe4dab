/*
 * Runs one mover's sub-step: gathers its walking state into one view, applies activation, then
 * hands the pattern's new walking velocity back as the result.
 */
#include "sim/movers/mover_mechanic.h"

#include "sim/movers/activation.h"
#include "sim/movers/mover_step.h"

namespace twinnel::sim {

MechanicsResult moverMechanic(MechanicsContext& context, world::ItemHandle item) {
  MoverParts mover = moverParts(context.room.item(item));
  applyActivation(context.room, mover);
  MoverStep step{context, mover, mover.item.state.vels.get(world::Velocity::walking)};
  return MechanicsResult::velocity(world::Velocity::walking, nextWalking(step));
}

}  // namespace twinnel::sim
