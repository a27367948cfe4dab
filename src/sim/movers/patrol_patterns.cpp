/*
 * The two patterns that need no target. Random patrol draws a fresh direction at chosen moments,
 * and walking along facing moves the mover at ground speed the way it faces. Both stop a mover
 * that stands on nothing.
 */
#include <cmath>
#include <cstddef>

#include "sim/movers/movement_patterns.h"
#include "sim/movers/mover_random.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

// On average one new direction per second of room time.
constexpr double kPatrolTurnsPerMs = 1.0 / 1000;

bool isStill(const world::Xyz& walking) { return world::xyzEqual(walking, world::kZeroXyz); }

}  // namespace

world::Xyz randomPatrol(MoverStep& step, std::span<const world::DirectionXy8> directions) {
  if (standsOnNothing(step.item())) return world::kZeroXyz;
  const double draw = moverDraw(step.item(), step.roomTime());
  const double dt = step.context.dt;
  // A still mover chooses at once unless no time passes; a moving one chooses with chance dt/1000,
  // e.g. 0.016 for a 16 ms sub-step.
  const bool choosesNow = isStill(step.walking) ? dt != 0 : draw < dt * kPatrolTurnsPerMs;
  if (!choosesNow) return step.walking;
  // A second draw picks the index, so the direction does not depend on the turn test; draws lie in
  // [0, 1), which keeps the index below the list size.
  const auto index = static_cast<std::size_t>(std::floor(nextMoverDraw(draw) * static_cast<double>(directions.size())));
  const world::Xyz& unit = world::unitVectorOf(directions[index]);
  step.mover.facing = unit;
  return world::scaleXyz(unit, step.mover.speed);
}

world::Xyz walkAlongFacing(MoverStep& step) {
  if (standsOnNothing(step.item())) return world::kZeroXyz;
  // The velocity is rebuilt from facing when still or when facing has changed, so a turn takes
  // effect; otherwise the current velocity is kept.
  if (isStill(step.walking) || !world::sameDirection(step.walking, step.mover.facing)) {
    return world::scaleXyz(step.mover.facing, step.mover.speed);
  }
  return step.walking;
}

}  // namespace twinnel::sim
