/*
 * Reads the snapshot history into a movement vector and a look vector. heldDirections collects
 * unit vectors for the pressed movement actions, leaving sticks out because they are added
 * separately as analogue sums. combinedEightWayDirection adds the held keys, a diagonal partner
 * kept from an older snapshot, and the movement sticks, turning them to the world when asked.
 * lookDirection adds the look sticks and look actions, plus all movement input while lookShift is
 * held.
 */
#include "input/direction_rules.h"

#include <array>
#include <cstddef>

#include "input/action_pressed.h"
#include "input/direction_math.h"
#include "input/directional_actions.h"
#include "world/geometry/vectors.h"

namespace twinnel::input {

namespace {

// Below this, two direction vectors count as not pointing the same way.
constexpr double kPartnerDotLimit = 0.001;

// The directions held in one snapshot, in the order away, towards, left, right.
struct HeldDirections {
  std::array<world::Xy, 4> vectors{};
  std::size_t count = 0;

  world::Xy sum() const {
    world::Xy total;
    for (std::size_t i = 0; i < count; ++i) world::addXyInPlace(total, vectors[i]);
    return total;
  }
};

HeldDirections heldDirections(const InputSnapshot& snapshot, const InputAssignment& assignment) {
  HeldDirections held;
  for (const auto& direction : kDirectionalActions) {
    // count never exceeds 4, because the table has four entries.
    if (actionPressed(snapshot, assignment, direction.action, false)) held.vectors[held.count++] = unitXyOf(direction.direction);
  }
  return held;
}

struct DiagonalGrace {
  bool partnerFound = false;
  world::Xy partner;
};

// Walks back for the snapshot where the single held direction `d` was last half of a diagonal.
DiagonalGrace diagonalPartner(const SnapshotHistory& history, const InputAssignment& assignment, const world::Xy& d) {
  // Age 0 is the newest snapshot, which the caller already read, so the search starts at 1.
  for (std::size_t age = 1; age < history.size(); ++age) {
    const HeldDirections older = heldDirections(history.at(age), assignment);
    // A snapshot holding three or more directions ends the search, so no partner is taken from
    // beyond it.
    if (older.count > 2) break;
    if (older.count != 2 || (older.vectors[0] != d && older.vectors[1] != d)) continue;
    // A perpendicular or opposite vector has a dot product below the limit, while d itself gives
    // 1. So this picks whichever of the pair is not d.
    const world::Xy& partner = world::dotXy(older.vectors[0], d) < kPartnerDotLimit ? older.vectors[0] : older.vectors[1];
    return {true, partner};
  }
  return {};
}

bool anyOlderSnapshotWithoutDirections(const SnapshotHistory& history, const InputAssignment& assignment) {
  for (std::size_t age = 1; age < history.size(); ++age) {
    if (heldDirections(history.at(age), assignment).count == 0) return true;
  }
  return false;
}

bool lookShiftHeld(const InputSnapshot& snapshot, const InputAssignment& assignment) {
  return actionPressed(snapshot, assignment, Action::lookShift, false);
}

struct LookAction {
  Action action;
  world::DirectionXy4 direction;
};

constexpr std::array<LookAction, 4> kLookActions = {{
    {Action::lookUp, world::DirectionXy4::away},
    {Action::lookDown, world::DirectionXy4::towards},
    {Action::lookLeft, world::DirectionXy4::left},
    {Action::lookRight, world::DirectionXy4::right},
}};

}  // namespace

world::Xy combinedEightWayDirection(const SnapshotHistory& history, const InputAssignment& assignment,
                                    DirectionsRelativeTo relativeTo) {
  if (history.empty()) return {};
  const InputSnapshot& newest = history.newest();
  // While lookShift is held, lookDirection takes the movement input, so movement here is zero.
  if (lookShiftHeld(newest, assignment)) return {};

  HeldDirections held = heldDirections(newest, assignment);
  DiagonalGrace grace;
  if (held.count == 1) {
    grace = diagonalPartner(history, assignment, held.vectors[0]);
    // Example: right pressed after a frame with nothing held finds no partner, so the keys count
    // as zero until that empty snapshot leaves the history. Releasing up from up+right finds that
    // pair and keeps up as the partner.
    if (!grace.partnerFound && anyOlderSnapshotWithoutDirections(history, assignment)) held.count = 0;
  }

  world::Xy keys = held.sum();
  world::Xy sticks = stickSum(newest.gamepads, assignment.axes.x, assignment.axes.y);
  if (relativeTo == DirectionsRelativeTo::screen) {
    keys = rotateScreenToWorld(keys);
    grace.partner = rotateScreenToWorld(grace.partner);
  }
  // Keys and the partner turn only for screen-relative input, while sticks turn for every setting
  // except world.
  if (relativeTo != DirectionsRelativeTo::world) sticks = rotateScreenToWorld(sticks);
  return world::addXy(grace.partner, keys, sticks);
}

world::Xy lookDirection(const SnapshotHistory& history, const InputAssignment& assignment) {
  if (history.empty()) return {};
  const InputSnapshot& newest = history.newest();
  world::Xy look = stickSum(newest.gamepads, assignment.axes.xLook, assignment.axes.yLook);
  for (const auto& [action, direction] : kLookActions) {
    if (actionPressed(newest, assignment, action, false)) world::addXyInPlace(look, unitXyOf(direction));
  }
  if (lookShiftHeld(newest, assignment)) {
    world::addXyInPlace(look, heldDirections(newest, assignment).sum(),
                        stickSum(newest.gamepads, assignment.axes.x, assignment.axes.y));
  }
  // Example: inputs adding to length 1.8 are scaled by 1/1.8 back to length 1; shorter vectors are
  // kept as they are.
  return clampToUnitLength(look);
}

}  // namespace twinnel::input
