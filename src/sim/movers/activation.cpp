/*
 * Carries out a mover's activation mode. Modes that wait for the player switch the mover on when
 * the chosen target comes within reach or a character stands on it. Other modes leave it as it is.
 * Switching on also sets everActivated, and a monster being switched on disables any toaster
 * beneath it.
 */
#include "sim/movers/activation.h"

#include <cmath>

#include "sim/movers/target_choice.h"
#include "sim/movers/toaster.h"
#include "sim/movers/unknown_value.h"
#include "world/geometry/boxes.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

// Three blocks, in both x and y.
constexpr double kNearbyReach = 48;

void switchOn(world::LiveRoom& room, MoverParts& mover) {
  mover.activated = true;
  mover.everActivated = true;
  if (mover.item.type == world::ItemType::monster) disableToasterBeneath(room, mover.item);
}

void activateWhenPlayerNear(world::LiveRoom& room, MoverParts& mover) {
  // Once a mover has ever been activated, the player coming near does nothing, even if something
  // has since switched it off.
  if (mover.activated || mover.everActivated) return;
  const world::Box& own = mover.item.box();
  const world::ItemHandle target = chooseTarget(room, world::boxPosition(own));
  if (target == world::kNoItem) return;
  const world::Box& theirs = room.item(target).box();
  // Compares box corners on each axis, strictly under 48: a target 47 away in x and 10 in y
  // switches the mover on, and one 48 away does not.
  if (std::abs(theirs.x - own.x) < kNearbyReach && std::abs(theirs.y - own.y) < kNearbyReach) {
    switchOn(room, mover);
  } else {
    mover.activated = false;
  }
}

void activateWhenStoodOn(world::LiveRoom& room, MoverParts& mover) {
  if (mover.activated) return;
  // Any character standing on it counts; other riders do not.
  for (const world::ItemHandle rider : mover.item.state.stoodOnBy) {
    if (world::isCharacterType(room.item(rider).type)) {
      switchOn(room, mover);
      return;
    }
  }
}

}  // namespace

void applyActivation(world::LiveRoom& room, MoverParts& mover) {
  using enum world::Activation;
  switch (mover.activation) {
    case on:
    case off:
    case whilePlayerNear: return;
    case afterPlayerNear: activateWhenPlayerNear(room, mover); return;
    case onStand: activateWhenStoodOn(room, mover); return;
  }
  // Reached only for a value outside the named cases.
  throwUnknownValue(mover.activation);
}

}  // namespace twinnel::sim
