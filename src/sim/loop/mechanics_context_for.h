#pragma once

#include "sim/loop/simulation.h"
#include "sim/mechanics_context.h"

namespace twinnel::sim {

// What the item's mechanics see in this sub-step: the player's input only for the current
// character, and everything else the simulation offers.
MechanicsContext mechanicsContextFor(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item, double dt);

}  // namespace twinnel::sim
