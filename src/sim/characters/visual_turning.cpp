/*
 * Turns a character's drawn facing towards its real facing by a bounded angle each sub-step,
 * rotating only in the horizontal plane and leaving z untouched.
 */
#include "sim/characters/visual_turning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/characters/character_constants.h"
#include "sim/characters/character_payload.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

// Squared lengths below this have no direction worth following.
constexpr double kShortestFacingSquared = 0.0001;
// Angles within this of zero count as already in line, and those within this of pi count as
// exactly opposite.
constexpr double kInLineAngle = 0.0001;

world::Xyz rotatedHorizontally(const world::Xyz& vector, double angle) {
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine, vector.z};
}

}  // namespace

world::Xyz turnTowards(const world::Xyz& current, const world::Xyz& target, double maxAngle) {
  if (world::lengthSquaredXyz(current) < kShortestFacingSquared ||
      world::lengthSquaredXyz(target) < kShortestFacingSquared) {
    return current;
  }
  // The atan2 of the cross product's z and the dot product gives the signed horizontal angle from
  // current to target. A positive angle means the target lies anticlockwise.
  const double between = std::atan2(current.x * target.y - current.y * target.x, world::dotXyz(current, target));
  if (std::abs(between) < kInLineAngle) return target;
  const bool opposite = std::abs(between) > std::numbers::pi - kInLineAngle;
  // Near ±pi the sign of the angle would be unreliable, so the turn is fixed anticlockwise instead
  // of following it.
  const double way = opposite ? 1 : std::copysign(1, between);
  // The step is clamped to the remaining angle. For example, targets 0.3 rad apart with maxAngle
  // 0.1 turn by 0.1 on this sub-step.
  return rotatedHorizontally(current, way * std::min(maxAngle, std::abs(between)));
}

MechanicsResult visualTurningMechanic(MechanicsContext& context, world::ItemHandle handle) {
  world::CharacterPayload& character = characterPayload(context.room.item(handle));
  character.visualFacingVector =
      turnTowards(character.visualFacingVector, character.facing, kVisualTurnRate * context.dt);
  return kSteady;
}

}  // namespace twinnel::sim
