#pragma once

#include "sim/mechanics_context.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// How the character was walking when the sub-step began.
struct WalkBefore {
  double speed = 0;
  world::CharacterAction action = world::CharacterAction::idle;
};

// Keeps the records walking depends on in step with the walking speed just decided: the
// distance of this walk (for the one-pixel tap), zozo's lifetime distance (for fast steps),
// the facing a walk started with, and when and how fast the last walk stopped (for resuming).
void recordWalk(const MechanicsContext& context, world::LiveItem& character, const WalkBefore& before,
                double newSpeed);

}  // namespace twinnel::sim
