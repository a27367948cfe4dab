#pragma once

#include "sim/loop/simulation.h"

namespace twinnel::sim {

// The longest sub-step: moves stay a few pixels long, which collision resolution relies on.
inline constexpr double kMaxPhysicsStepMs = 1000.0 / 110;

// Advances the current character's room by `dt` milliseconds: clocks, expiry, every item's
// tick in type order, character particles, then the passes that settle standing, snap
// near-integers, carry riders along and snap to pixels. Does nothing without a current room.
void tickRoom(Simulation& simulation, double dt);

// The physics of one frame of `durationMs` simulated milliseconds: as many equal sub-steps of
// at most kMaxPhysicsStepMs as it takes, at least one, with nothing carried over to the next
// frame. Answers the number of sub-steps run.
int runFramePhysics(Simulation& simulation, double durationMs);

}  // namespace twinnel::sim
