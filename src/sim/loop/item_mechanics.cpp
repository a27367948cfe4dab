#include "sim/loop/item_mechanics.h"

#include "sim/characters/character_mechanics.h"
#include "sim/devices/buttons.h"
#include "sim/devices/emitters.h"
#include "sim/devices/timers.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

void runCharacterMechanics(MechanicsContext& context, world::ItemHandle item, world::Neighbourhood& scratch,
                           MechanicsResults& results) {
  results.push(walkingMechanic(context, item));
  results.push(visualTurningMechanic(context, item));
  if (context.isCurrentCharacter()) {
    results.push(jumpingMechanic(context, item, scratch));
  }
}

}  // namespace

void runItemMechanics(MechanicsContext& context, world::ItemHandle item, world::Neighbourhood& scratch,
                      MechanicsResults& results) {
  const world::ItemType type = context.room.item(item).type;
  if (context.room.item(item).free) results.push(gravityMechanic(context, item));
  if (world::isCharacterType(type)) runCharacterMechanics(context, item, scratch, results);
  if (type == world::ItemType::emitter) results.push(emitterMechanic(context, item, scratch));
  if (type == world::ItemType::timer) results.push(timerMechanic(context, item));
  if (type == world::ItemType::button) results.push(buttonMechanic(context, item));
}

}  // namespace twinnel::sim
