#include "sim/movers/lift_mechanic.h"

#include <algorithm>
#include <cmath>

#include "world/error.h"
#include "world/geometry/units.h"

namespace twinnel::sim {

namespace {

using world::VerticalDirection;

// The speed that brings the lift to rest exactly at the end of its remaining travel.
double liftBrakingSpeed(double remaining) { return std::sqrt(2 * kLiftAccel * std::max(0.0, remaining)); }

// The new speed comes first in each min and max below, so that a bad number carries through to
// the check instead of hiding behind the limit.
double liftSpeedUp(double current, double remaining, double dt) {
  if (remaining <= kLiftBrakingDistance) return std::max(kLiftCreepSpeed, liftBrakingSpeed(remaining));
  return std::min(current + kLiftAccel * dt, kLiftMaxSpeed);
}

double liftSpeedDown(double current, double remaining, double dt) {
  if (remaining <= kLiftBrakingDistance) return std::min(-kLiftCreepSpeed, -liftBrakingSpeed(remaining));
  return std::max(current - kLiftAccel * dt, -kLiftMaxSpeed);
}

}  // namespace

MechanicsResult liftMechanic(MechanicsContext& context, world::ItemHandle item) {
  world::LiveItem& lift = context.room.item(item);
  auto& payload = std::get<world::LiftPayload>(lift.payload);
  const double bottom = payload.bottom * world::blockSizePx.z;
  const double top = payload.top * world::blockSizePx.z;
  const double z = lift.box().z;
  const double current = lift.state.vels.get(world::Velocity::lift).z;

  double velocity = 0;
  if (bottom != top || std::abs(z - bottom) > world::epsilon) {
    velocity = payload.direction == VerticalDirection::up ? liftSpeedUp(current, top - z, context.dt)
                                                          : liftSpeedDown(current, z - bottom, context.dt);
  }
  if (std::isnan(velocity)) throw Error("velocity is NaN");

  if (z <= bottom) {
    payload.direction = VerticalDirection::up;
  } else if (z >= top) {
    payload.direction = VerticalDirection::down;
  }
  return MechanicsResult::velocity(world::Velocity::lift, {0, 0, velocity});
}

}  // namespace twinnel::sim
