#pragma once

#include "sim/mechanics_context.h"
#include "sim/movers/mover_parts.h"

namespace twinnel::sim {

// What a movement pattern works from in one sub-step. Patterns return the new walking
// velocity and write facing and timestamps into the mover.
struct MoverStep {
  MechanicsContext& context;
  MoverParts& mover;
  world::Xyz walking;  // as the sub-step found it

  const world::LiveItem& item() const { return mover.item; }
  double roomTime() const { return context.room.roomTime; }
};

// The walking velocity the mover's pattern gives for this sub-step; zero while it is switched
// off or busy with a doughnut.
world::Xyz nextWalking(MoverStep& step);

}  // namespace twinnel::sim
