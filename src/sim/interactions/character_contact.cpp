/*
 * Holds the rules for a character touching or resting on other items. characterContact handles
 * touches during a move and picks one effect in priority order: deadly, then pick-up, then portal.
 * contactWhileStanding runs before an item's mechanics and standingEffects runs after them. Both
 * look only at the item's direct standingOn, not the coyote fallback, and both handle a rider on a
 * support and something resting on a character.
 */
#include "sim/interactions/character_contact.h"

#include "sim/characters/character_payload.h"
#include "sim/characters/dying.h"
#include "sim/deadly.h"
#include "sim/interactions/disappearing.h"
#include "sim/interactions/pickups.h"
#include "sim/loop/simulation.h"
#include "sim/travel/portal_passage.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

using world::ItemType;

// The doorway's own parts leave a walk through the door running.
bool keepsAutoWalk(ItemType type) {
  return type == ItemType::floor || type == ItemType::doorLegs || type == ItemType::doorFrame ||
         type == ItemType::portal;
}

void kill(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character) {
  startDying(simulation.game, room, character, simulation.events);
}

world::ItemHandle supportOf(const world::LiveRoom& room, world::ItemHandle item) {
  const world::LiveItem& rider = room.item(item);
  return rider.free ? rider.free->standingOn : world::kNoItem;
}

}  // namespace

void characterContact(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                      world::ItemHandle other, const world::Xyz& movement) {
  const world::LiveItem& touched = room.item(other);
  const ItemType touchedType = touched.type;
  // Deadliness is checked first, so a deadly item kills the character even if it is also a pick-up
  // or a portal.
  if (isDeadly(touched)) {
    kill(simulation, room, character);
  } else if (touchedType == ItemType::pickup) {
    collectPickup(simulation, room, character, other);
  } else if (touchedType == ItemType::portal) {
    passThroughPortal(simulation, room, character, other, movement);
  }
  // The character may have left the room by dying or through the portal, so its presence is
  // checked before autoWalk is cleared.
  if (room.contains(character) && !keepsAutoWalk(touchedType)) characterPayload(room.item(character)).autoWalk = false;
}

void contactWhileStanding(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item) {
  const world::ItemHandle support = supportOf(room, item);
  if (support == world::kNoItem) return;
  const world::LiveItem& rider = room.item(item);
  const world::LiveItem& below = room.item(support);
  // Spikes kill a character standing on them even though they are checked apart from isDeadly.
  if (world::isCharacterType(rider.type) && (isDeadly(below) || below.type == ItemType::spikes)) {
    kill(simulation, room, item);
  } else if (isDeadly(rider) && world::isCharacterType(below.type)) {
    kill(simulation, room, support);
  }
}

void standingEffects(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item) {
  const world::ItemHandle support = supportOf(room, item);
  if (support == world::kNoItem) return;
  const ItemType riderType = room.item(item).type;
  const ItemType supportType = room.item(support).type;
  if (world::isCharacterType(riderType) && supportType == ItemType::pickup) {
    collectPickup(simulation, room, item, support);
  } else if (riderType == ItemType::pickup && world::isCharacterType(supportType)) {
    collectPickup(simulation, room, support, item);
  }
  const auto& supportRule = room.item(support).state.disappearing;
  // The support vanishes under any rule the rider's type sets off, whether that rule is set off by
  // standing or by touch.
  if (supportRule && setsOff(*supportRule, riderType)) disappear(room, support);
  // Collecting a pick-up that rode on a character removes the rider, so the check for it must come
  // first.
  if (!room.contains(item)) return;
  const auto& riderRule = room.item(item).state.disappearing;
  // A rider vanishes only under a touch rule; a stand rule on the rider is never set off by what
  // lies beneath it.
  if (riderRule && riderRule->on == world::DisappearOn::touch && setsOff(*riderRule, supportType)) {
    disappear(room, item);
  }
}

}  // namespace twinnel::sim
