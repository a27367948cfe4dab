#include "sim/characters/walking.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "sim/characters/character_constants.h"
#include "sim/characters/character_payload.h"
#include "sim/characters/walk_bookkeeping.h"
#include "sim/characters/walking_input.h"
#include "sim/characters/walking_speed.h"
#include "sim/effective_standing.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

using world::CharacterAction;
using world::CharacterPayload;
using world::LiveItem;
using world::Velocity;
using world::Xyz;

// Slower than this counts as standing still when deciding whether a walk resumes.
constexpr double kStandingStillSpeed = 0.0001;

// What the character has underfoot for walking, allowing for the moment after stepping off.
struct Footing {
  world::ItemHandle support = world::kNoItem;
  bool falling = false;

  bool supported() const { return support != world::kNoItem; }
};

Footing footingOf(const world::LiveRoom& room, world::ItemHandle handle) {
  const world::ItemHandle support = effectiveStandingOn(room, handle);
  const bool falling = support == world::kNoItem && room.item(handle).state.vels.get(Velocity::gravity).z < 0;
  return {support, falling};
}

// viroz' jumps: launched along the input, or straight ahead without one, at a share of her
// ground speed, and then left to fade, since she cannot steer in the air. None when she is on
// the ground and not jumping, so that she walks.
std::optional<Xyz> virozJumpWalking(const MechanicsContext& context, const LiveItem& viroz, CharacterPayload& walker,
                                    const Footing& footing, const Xyz& input, double maxSpeed) {
  if (!footing.supported()) {
    if (!walker.jumped) {
      walker.action = CharacterAction::falling;
      return world::kZeroXyz;
    }
    walker.action = footing.falling ? CharacterAction::falling : CharacterAction::jumping;
    return world::scaleXyz(viroz.state.vels.get(Velocity::walking), 1 - kVirozAirDrag * context.dt);
  }
  if (!context.pressing(PlayAction::jump)) return std::nullopt;
  walker.facing = world::unitVector(isSteering(input) ? input : walker.facing);
  const bool offSpring = context.room.item(footing.support).type == world::ItemType::spring;
  return world::scaleXyz(walker.facing, maxSpeed * (offSpring ? kVirozSpringLaunch : kVirozJumpLaunch));
}

// Walking that the input does not decide: none while teleporting or dying, and viroz' jumps.
std::optional<Xyz> imposedWalking(const MechanicsContext& context, const LiveItem& item, CharacterPayload& walker,
                                  const Footing& footing, const Xyz& input, double maxSpeed) {
  if (walker.teleporting || walker.action == CharacterAction::death) return world::kZeroXyz;
  if (item.type != world::ItemType::viroz) return std::nullopt;
  return virozJumpWalking(context, item, walker, footing, input, maxSpeed);
}

bool resumesWalk(const MechanicsContext& context, const CharacterPayload& walker, double oldSpeed) {
  return oldSpeed < kStandingStillSpeed && walker.stoppedWalkingAtGameTime &&
         context.game.gameTime < *walker.stoppedWalkingAtGameTime + kRestartWindowMs &&
         walker.stoppedWalkingSpeed.value_or(0) > kStandingStillSpeed;
}

// Walking where the input points. Falling, the character steers at full speed at once; on the
// ground and rising only the speed ramps up, the direction changes at once.
Xyz steeredWalking(const MechanicsContext& context, CharacterPayload& walker, const Footing& footing,
                   const Xyz& input, double maxSpeed, double oldSpeed) {
  walker.facing = input;
  if (footing.falling) {
    walker.action = CharacterAction::falling;
    return world::scaleXyz(input, maxSpeed);
  }
  walker.action = CharacterAction::moving;
  if (resumesWalk(context, walker, oldSpeed)) return world::scaleXyz(input, *walker.stoppedWalkingSpeed);
  // The run-up is counted at full deflection and the stick's deflection scales the result, so a
  // half-pressed stick ends up at half speed instead of settling near a standstill.
  const double rampedFrom = std::min(maxSpeed, oldSpeed / std::hypot(input.x, input.y));
  return world::scaleXyz(input, std::min(maxSpeed, rampedFrom + kWalkAcceleration * context.dt));
}

// A tap let go before a whole pixel was walked ends one pixel from where it began, so single
// pixels can be stepped. If the facing changed during the tap the character goes back instead.
std::optional<Xyz> tapCompletion(const CharacterPayload& walker) {
  if (walker.walkDistance <= 0 || walker.walkDistance >= 1) return std::nullopt;
  const double target = world::xyzEqual(walker.walkStartFacing, walker.facing) ? 1 : 0;
  return world::scaleXyz(walker.facing, target - walker.walkDistance);
}

MechanicsResult walkAt(const MechanicsContext& context, LiveItem& item, const WalkBefore& before, const Xyz& walking) {
  recordWalk(context, item, before, world::lengthXyz(walking));
  return MechanicsResult::velocity(Velocity::walking, walking);
}

// The tap's displacement stands in for this sub-step's walking, so the walk ends here.
MechanicsResult completeTap(const MechanicsContext& context, LiveItem& item, const WalkBefore& before,
                            const Xyz& displacement) {
  recordWalk(context, item, before, 0);
  item.state.vels.set(Velocity::walking, world::kZeroXyz);
  return MechanicsResult::displacement(displacement);
}

}  // namespace

MechanicsResult walkingMechanic(MechanicsContext& context, world::ItemHandle handle) {
  LiveItem& item = context.room.item(handle);
  CharacterPayload& walker = characterPayload(item);
  const Footing footing = footingOf(context.room, handle);
  const Xyz input = walkingInput(context, walker);
  const double maxSpeed = maxWalkingSpeed(item, footing.supported(), footing.falling);
  const WalkBefore before{world::lengthXyz(item.state.vels.get(Velocity::walking)), walker.action};

  if (const std::optional<Xyz> imposed = imposedWalking(context, item, walker, footing, input, maxSpeed)) {
    return walkAt(context, item, before, *imposed);
  }
  if (isSteering(input)) {
    return walkAt(context, item, before, steeredWalking(context, walker, footing, input, maxSpeed, before.speed));
  }
  walker.action = footing.falling ? CharacterAction::falling : CharacterAction::idle;
  if (const std::optional<Xyz> tap = tapCompletion(walker)) return completeTap(context, item, before, *tap);
  return walkAt(context, item, before, world::kZeroXyz);
}

}  // namespace twinnel::sim
