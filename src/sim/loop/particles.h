#pragma once

#include "sim/loop/simulation.h"
#include "world/room/live_room.h"

// Particles are decoration: short-lived, size-less items that never touch the simulation.
// Whether and where one appears comes from the position and time hashes, so replays show the
// same sparkles.

namespace twinnel::sim {

// Dust from zozo's fast steps on the ground and from viroz rising in a big jump.
void emitCharacterParticles(Simulation& simulation, world::LiveRoom& room, double dt);

// Now and then a sparkle on the surface of a crown.
void emitCrownSparkle(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item, double dt);

}  // namespace twinnel::sim
