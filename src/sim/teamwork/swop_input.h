#pragma once

#include "sim/loop/simulation.h"

namespace twinnel::sim {

// Acts on the first swop key tapped this frame (swop, then swop to zozo, then to viroz), unless
// the current character is dying. Runs once per frame, before the sub-steps.
void handleSwopInput(Simulation& simulation);

}  // namespace twinnel::sim
