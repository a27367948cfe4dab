#include "sim/loop/item_mechanics.h"

#include "sim/characters/character_mechanics.h"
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
}

}  // namespace twinnel::sim
