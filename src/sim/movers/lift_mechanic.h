#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// Full speed, in pixels per millisecond, and the rate lifts speed up and slow down at.
inline constexpr double kLiftMaxSpeed = 0.85 * 0.072;
inline constexpr double kLiftAccel = 0.13 * 0.0002;
// From this far from the end of its travel a lift follows its braking profile.
inline constexpr double kLiftBrakingDistance = kLiftMaxSpeed * kLiftMaxSpeed / (2 * kLiftAccel);
// Never slower than this while moving, so that it always arrives.
inline constexpr double kLiftCreepSpeed = 0.001;

// A lift going up and down between its `bottom` and `top`: it speeds up to full speed, brakes
// so as to stop at the end, and turns round there. Gives the `lift` velocity and writes the
// direction into the item. Fails with "velocity is NaN" when the numbers go wrong.
MechanicsResult liftMechanic(MechanicsContext& context, world::ItemHandle item);

}  // namespace twinnel::sim
