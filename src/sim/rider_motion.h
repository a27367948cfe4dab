#pragma once

#include "sim/move_context.h"
#include "sim/step_start.h"
#include "world/room/live_room.h"

// Riders follow their support's horizontal motion a little late, as if carried by friction.

namespace twinnel::sim {

inline constexpr double kRiderDelayMs = 80;

// End of a sub-step: every item that moved sideways passes its motion to its riders, to be
// replayed `kRiderDelayMs` later over as long as the support took.
void applyRiderMotion(world::LiveRoom& room, double dt, const StepStart& start);

// In the rider's own tick, after its main move: the part of each pending motion that falls in
// this sub-step is applied. Motion from a support the rider has since left is dropped.
void replayLatentMovement(MoveContext& context, world::ItemHandle rider);

}  // namespace twinnel::sim
