#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// A character's `walking` velocity for this sub-step, from the input and what it stands on.
// Also turns its `facing` to the way it walks, sets its `action` and keeps its walking records.
// Walking ramps up to full speed, except in the air, where zozo (and twinnel) steer at once and
// viroz cannot steer at all; a walk resumed within a moment of stopping goes on at its old speed.
// A tap let go before one pixel was walked is rounded to exactly one pixel and comes back as a
// `position` result, with `walking` set to zero in the item straight away.
MechanicsResult walkingMechanic(MechanicsContext& context, world::ItemHandle handle);

}  // namespace twinnel::sim
