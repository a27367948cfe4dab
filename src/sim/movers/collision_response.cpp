#include "sim/movers/collision_response.h"

#include <optional>

#include "sim/movers/mover_parts.h"
#include "sim/movers/mover_random.h"
#include "sim/movers/mover_turns.h"
#include "sim/separation.h"
#include "world/geometry/vectors.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

using world::MonsterMovement;
using world::Xyz;

// Touching has to go on this long before a mover turns again, or it would spin in a corner.
constexpr double kTurnDebounceMs = 150;
// Above this second draw, a perpendicular-or-reverse turner looks back the way it came.
constexpr double kReverseFacingAbove = 0.66;

// How each pattern turns on a collision; none for the chasers, which keep pressing on.
std::optional<MoverTurn> turnOf(MonsterMovement movement) {
  switch (movement) {
    case MonsterMovement::patrolRandomlyXy4: return MoverTurn::perpendicular;
    case MonsterMovement::patrolRandomlyXy4AndReverse: return MoverTurn::perpendicularOrReverse;
    case MonsterMovement::backForth:
    case MonsterMovement::patrolRandomlyDiagonal:
    case MonsterMovement::patrolRandomlyXy8: return MoverTurn::opposite;
    case MonsterMovement::clockwise: return MoverTurn::clockwise;
    case MonsterMovement::anticlockwise: return MoverTurn::anticlockwise;
    default: return std::nullopt;
  }
}

// Whether the touch has lasted long enough to turn again; the first touch ever turns at once.
bool touchLongEnough(MoverParts& mover, double dt) {
  const bool counting = mover.durationOfTouch.has_value();
  const double touching = mover.durationOfTouch.value_or(0) + dt;
  mover.durationOfTouch = touching;
  return !counting || touching >= kTurnDebounceMs;
}

void turnMover(const Touch& touch, MoverParts& mover, MoverTurn turn) {
  if (!mover.activated || !touchLongEnough(mover, touch.dt)) return;
  const Xyz away = separationVector(mover.item.box(), touch.room.item(touch.touched).box());
  // Touches from above or below give no side to turn from.
  if (away.x == 0 && away.y == 0) return;

  const double draw = moverDraw(mover.item, touch.room.roomTime);
  const double side = draw < 0.5 ? -1 : 1;
  const Xyz turned = turnedVector(turn, mover.item.state.vels.get(world::Velocity::walking), away, side);
  mover.item.state.vels.set(world::Velocity::walking, turned);
  mover.facing = world::xyzEqual(turned, world::kZeroXyz) ? turnedVector(turn, mover.facing, away, side)
                                                          : world::unitVector(turned);
  if (turn == MoverTurn::perpendicularOrReverse && nextMoverDraw(draw) > kReverseFacingAbove) {
    world::scaleXyzInPlace(mover.facing, -1);
  }
  mover.durationOfTouch = 0;
}

}  // namespace

void moverCollisionResponse(const Touch& touch) {
  world::LiveItem& item = touch.room.item(touch.mover);
  if (!isMoverType(item.type) || !world::isSolidFor(touch.room.item(touch.touched), &item)) return;
  MoverParts mover = moverParts(item);
  if (mover.movement == MonsterMovement::towardsTrippedOnAxisXy4) {
    // Landing on something is not running into it.
    if (touch.movementVector.z >= 0) item.state.vels.set(world::Velocity::walking, world::kZeroXyz);
    return;
  }
  if (const std::optional<MoverTurn> turn = turnOf(mover.movement)) turnMover(touch, mover, *turn);
}

}  // namespace twinnel::sim
