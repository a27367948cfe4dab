/*
 * Chooses the movement pattern for a mover's sub-step and runs it. The patrol patterns differ only
 * in the list of directions they draw from, while the other patterns each have their own function.
 * The emperor's analogue chase turns into flight once every crown planet is liberated.
 */
#include "sim/movers/mover_step.h"

#include <array>

#include "sim/movers/movement_patterns.h"
#include "sim/movers/unknown_value.h"

namespace twinnel::sim {

namespace {

using world::DirectionXy8;

constexpr std::span<const DirectionXy8> kPatrolDiagonal{world::kDiagonalDirections};
constexpr std::span<const DirectionXy8> kPatrolXy8{world::kCardinalThenDiagonalDirections};
// The four-way patrol draws from the first four entries of the eight-way list.
constexpr std::span<const DirectionXy8> kPatrolXy4 = kPatrolXy8.first<4>();

// The emperor's crowns: once all four planets are free, he runs from the player.
constexpr std::array kCrownPlanets{world::Planet::egyptus, world::Planet::bookworld, world::Planet::penitentiary,
                                   world::Planet::safari};

bool allCrownPlanetsLiberated(const MechanicsContext& context) {
  for (const world::Planet planet : kCrownPlanets) {
    if (!context.planetLiberated(planet)) return false;
  }
  return true;
}

}  // namespace

world::Xyz nextWalking(MoverStep& step) {
  // A switched-off mover, or one licking doughnuts, returns zero before any pattern runs, so its
  // facing and timestamps are left as they were.
  if (!step.mover.activated || step.mover.lickingDoughnuts) return world::kZeroXyz;
  using enum world::MonsterMovement;
  switch (step.mover.movement) {
    case patrolRandomlyDiagonal: return randomPatrol(step, kPatrolDiagonal);
    case patrolRandomlyXy8: return randomPatrol(step, kPatrolXy8);
    case patrolRandomlyXy4:
    // The reversing variant walks exactly like the plain four-way patrol here.
    case patrolRandomlyXy4AndReverse: return randomPatrol(step, kPatrolXy4);
    case towardsTrippedOnAxisXy4: return trippedChase(step);
    case towardsOnShortestAxisXy4: return axisChase(step);
    case backForth:
    case forwards:
    case clockwise:
    case anticlockwise: return walkAlongFacing(step);
    case turnToPlayer: return turnToTarget(step);
    case towardsAnalogue: return analogueChase(step, false);
    // It flees only while all four crown planets are liberated; with any one still held it chases.
    case towardsAnalogueUnlessPlanetCrowns: return analogueChase(step, allCrownPlanetsLiberated(step.context));
  }
  // Reached only when the movement holds a value outside the named cases.
  throwUnknownValue(step.mover.movement);
}

}  // namespace twinnel::sim
