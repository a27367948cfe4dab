/*
 * Chase patterns that return the walking velocity for one mover step. A tripwire mover stays still
 * until a listed character crosses its row or column, then runs that way. The axis chaser closes
 * in on the target one axis at a time, turning no more often than every 150 ms. The turner only
 * faces the target. The axis chaser and the turner update facing, and the axis chaser records each
 * turn's room time.
 */
#include <array>
#include <cmath>

#include "sim/characters/speed_table.h"
#include "sim/movers/movement_patterns.h"
#include "sim/movers/target_choice.h"
#include "world/game/character_name.h"
#include "world/geometry/boxes.h"
#include "world/geometry/direction_of_vector.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

using world::Xyz;

// How close to a mover's row or column a character must come to trip it.
constexpr double kTripWireReach = 8;
// Within this of the target's line on the nearer axis, the chaser comes straight on.
constexpr double kAxisAlignedWithin = 4;
// Fewer turns than this apart would make the chaser jitter.
constexpr double kAxisTurnIntervalMs = 150;

// Only these characters trip the wire, checked in this order; the first one within reach sets the
// run.
constexpr std::array kTripWireCharacters{world::CharacterName::zozo, world::CharacterName::viroz,
                                         world::CharacterName::twinnel};

double chaseSign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

Xyz horizontalOffset(const world::Box& from, const world::Box& to) { return {to.x - from.x, to.y - from.y, 0}; }

// The run uses the homing bot's ground speed, whatever the mover's own speed is.
double tripWireSpeed() { return speedsOfMonster(world::MonsterKind::homingBot).value().ground; }

}  // namespace

world::Xyz trippedChase(MoverStep& step) {
  // A mover that is already running keeps going; only a stopped one looks for characters.
  if (!world::xyzEqual(step.walking, world::kZeroXyz)) return step.walking;
  const world::LiveRoom& room = step.context.room;
  for (const world::CharacterName name : kTripWireCharacters) {
    const world::ItemHandle character = room.find(world::characterItemId(name));
    if (character == world::kNoItem) continue;
    const Xyz d = horizontalOffset(step.item().box(), room.item(character).box());
    // The y test comes first, so a character near both lines sends the mover along x. For example,
    // an offset of (30,3,0) gives (+speed,0,0).
    if (std::abs(d.y) < kTripWireReach) return {chaseSign(d.x) * tripWireSpeed(), 0, 0};
    if (std::abs(d.x) < kTripWireReach) return {0, chaseSign(d.y) * tripWireSpeed(), 0};
  }
  return step.walking;
}

world::Xyz axisChase(MoverStep& step) {
  if (standsOnNothing(step.item())) return world::kZeroXyz;
  const world::LiveRoom& room = step.context.room;
  const world::ItemHandle target = chooseTarget(room, world::boxPosition(step.item().box()));
  // The field is dereferenced, so movers using this pattern must have it set.
  double& lastTurn = *step.mover.timeOfLastDirectionChange;
  // With no target, or within 150 ms of the last turn, the mover keeps its current walking
  // velocity.
  if (target == world::kNoItem || step.roomTime() - lastTurn < kAxisTurnIntervalMs) return step.walking;

  const Xyz d = horizontalOffset(step.item().box(), room.item(target).box());
  const bool nearerIsY = std::abs(d.y) <= std::abs(d.x);
  const double nearerGap = nearerIsY ? std::abs(d.y) : std::abs(d.x);
  // Closes the gap on the nearer axis first, then heads along the other axis. An offset of (20,6)
  // moves along y; once it is (20,3), within 4, the mover goes along x. Ties count y as nearer.
  const bool alongY = (nearerGap > kAxisAlignedWithin) == nearerIsY;
  const Xyz direction = alongY ? Xyz{0, chaseSign(d.y), 0} : Xyz{chaseSign(d.x), 0, 0};
  // Right on top of the target there is no way to face; keep the old one.
  if (!world::xyzEqual(direction, world::kZeroXyz) && !world::xyzEqual(direction, step.mover.facing)) {
    step.mover.facing = direction;
    lastTurn = step.roomTime();
  }
  // Walks at full speed along the chosen axis even when facing was left unchanged.
  return world::scaleXyz(direction, step.mover.speed);
}

world::Xyz turnToTarget(MoverStep& step) {
  const world::LiveRoom& room = step.context.room;
  const world::ItemHandle target = chooseTarget(room, world::boxPosition(step.item().box()));
  if (target != world::kNoItem) {
    const Xyz d = horizontalOffset(step.item().box(), room.item(target).box());
    // Facing snaps to one of four unit directions from the offset, and the mover does not move.
    step.mover.facing = world::unitVectorOf(static_cast<world::DirectionXy4>(world::directionNumberXy4Of(d.x, d.y)));
  }
  return world::kZeroXyz;
}

}  // namespace twinnel::sim
