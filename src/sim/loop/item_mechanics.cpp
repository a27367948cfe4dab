/*
 * Dispatches one item's mechanics for a sub-step by its type. Free items get gravity and conveyor
 * first, then the type's own mechanic; characters get several. Mechanics that return a result have
 * it pushed into `results` for the caller to combine. Teleport, put-down, pick-up and firing act
 * on the room directly and add nothing to `results`.
 */
#include "sim/loop/item_mechanics.h"

#include "sim/characters/character_mechanics.h"
#include "sim/devices/buttons.h"
#include "sim/devices/conveyors.h"
#include "sim/devices/emitters.h"
#include "sim/devices/timers.h"
#include "sim/light/lamp_mechanic.h"
#include "sim/movers/lift_mechanic.h"
#include "sim/movers/mover_mechanic.h"
#include "sim/teamwork/fire.h"
#include "sim/teamwork/pick_up.h"
#include "sim/teamwork/put_down.h"
#include "sim/travel/teleport_mechanic.h"

namespace twinnel::sim {

namespace {

using world::ItemType;

// Walking, turning and teleport run for any character. The rest run only for the player-controlled
// one, and only while the item is still in the room, since teleporting may have taken it out.
// Put-down runs before jumping and pick-up after it; only jumping receives the scratch
// neighbourhood.
void runCharacterMechanics(MechanicsContext& context, world::ItemHandle item, world::Neighbourhood& scratch,
                           MechanicsResults& results) {
  results.push(walkingMechanic(context, item));
  results.push(visualTurningMechanic(context, item));
  teleportMechanic(context, item);
  if (context.isCurrentCharacter() && context.room.contains(item)) {
    putDownMechanic(context, item);
    results.push(jumpingMechanic(context, item, scratch));
    pickUpMechanic(context, item);
    firingMechanic(context, item);
  }
}

}  // namespace

void runItemMechanics(MechanicsContext& context, world::ItemHandle item, world::Neighbourhood& scratch,
                      MechanicsResults& results) {
  // The type is copied before any mechanic runs.
  const ItemType type = context.room.item(item).type;
  if (context.room.item(item).free) {
    results.push(gravityMechanic(context, item));
    results.push(conveyorMechanic(context, item));
  }
  // Types not listed here, such as walls and blocks, get nothing beyond the free-item mechanics.
  switch (type) {
    case ItemType::zozo:
    case ItemType::viroz:
    case ItemType::twinnel: runCharacterMechanics(context, item, scratch, results); break;
    case ItemType::monster:
    case ItemType::movingPlatform: results.push(moverMechanic(context, item)); break;
    case ItemType::lift: results.push(liftMechanic(context, item)); break;
    case ItemType::lamp: results.push(lampMechanic(context, item)); break;
    case ItemType::emitter: results.push(emitterMechanic(context, item, scratch)); break;
    case ItemType::timer: results.push(timerMechanic(context, item)); break;
    case ItemType::button: results.push(buttonMechanic(context, item)); break;
    default: break;
  }
}

}  // namespace twinnel::sim
