/*
 * Computes a walking velocity that moves a mover smoothly towards the chosen target, or away from
 * it when fleeing. The strength fades in from close range and fades out far away, and sets both
 * the speed and the facing.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/movers/movement_patterns.h"
#include "sim/movers/target_choice.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

// The chase fades in from touching distance and out towards three blocks away.
constexpr double kChaseFadeInFrom = 2;
constexpr double kChaseFadeInTo = 10;
constexpr double kChaseFadeOutFrom = 40;
constexpr double kChaseFadeOutTo = 48;
// Diagonal-walking kinds cover ground this much faster, and so does the analogue chase.
constexpr double kAnalogueSpeedFactor = (1 + std::numbers::sqrt2) / 2;

// Gives 0 at or below from and 1 at or above to, with 3c²−2c³ between; halfway gives 0.5.
double chaseSmoothstep(double from, double to, double value) {
  const double c = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return c * c * (3 - 2 * c);
}

// City-block distance between box centres, in x and y only.
double chaseCentreDistance(const world::Box& a, const world::Box& b) {
  return std::abs((a.x + a.xd / 2) - (b.x + b.xd / 2)) + std::abs((a.y + a.yd / 2) - (b.y + b.yd / 2));
}

}  // namespace

// Zero up to 2 and from 48 on, and full between 10 and 40. At 6 it gives 0.5, and at 44 it gives 1
// − 0.5 = 0.5.
double analogueChaseStrength(double cityBlockDistance) {
  return chaseSmoothstep(kChaseFadeInFrom, kChaseFadeInTo, cityBlockDistance) *
         (1 - chaseSmoothstep(kChaseFadeOutFrom, kChaseFadeOutTo, cityBlockDistance));
}

world::Xyz analogueChase(MoverStep& step, bool flees) {
  // A mover standing on nothing does not chase.
  if (standsOnNothing(step.item())) return world::kZeroXyz;
  const world::Box& own = step.item().box();
  const world::ItemHandle target = chooseTarget(step.context.room, world::boxPosition(own));
  if (target == world::kNoItem) return world::kZeroXyz;

  const world::Box& theirs = step.context.room.item(target).box();
  const double strength = analogueChaseStrength(chaseCentreDistance(own, theirs));
  if (strength == 0) return world::kZeroXyz;
  const world::Xyz towards{theirs.x - own.x, theirs.y - own.y, 0};
  // The flat offset is divided by its length, then scaled to speed × factor × strength.
  const double scale = step.mover.speed * kAnalogueSpeedFactor * strength / world::nonZero(world::lengthXyz(towards));
  const world::Xyz walking = world::scaleXyz(towards, flees ? -scale : scale);
  // Facing takes the whole walking vector, length included, reversed when fleeing.
  step.mover.facing = walking;
  return walking;
}

}  // namespace twinnel::sim
