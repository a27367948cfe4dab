#pragma once

#include <span>

#include "sim/movers/mover_step.h"
#include "world/geometry/directions.h"

// The movement patterns, one function each; nextWalking picks among them.

namespace twinnel::sim {

// Wanders in random directions of the list, choosing at once when still and about once a
// second when moving.
world::Xyz randomPatrol(MoverStep& step, std::span<const world::DirectionXy8> directions);

// Walks straight along its facing; its collision response decides where it turns.
world::Xyz walkAlongFacing(MoverStep& step);

// Waits until a character lines up with its row or column, then runs at it until stopped.
world::Xyz trippedChase(MoverStep& step);

// Closes the smaller gap to the target first, then comes straight at it.
world::Xyz axisChase(MoverStep& step);

// Never walks; only turns to face the target.
world::Xyz turnToTarget(MoverStep& step);

// How hard the analogue chase pulls at a city-block distance between centres: nothing closer
// than 2 pixels, rising smoothly to full at 10, falling smoothly from 40 to nothing at 48.
double analogueChaseStrength(double cityBlockDistance);

// Heads straight for the target, strongest at middle distances; flees instead when `flees`.
world::Xyz analogueChase(MoverStep& step, bool flees);

}  // namespace twinnel::sim
