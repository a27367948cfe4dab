/*
 * Passes each touch between two items to the interaction rules in a fixed order. handleTouch first
 * gives characters their contact in both directions, then runs sliding, doughnut hits, collision
 * response, devices and vanishing. Before each later step it checks that both items are still in
 * the room, because any step may remove one of them.
 */
#include "sim/interactions/room_interactions.h"

#include "sim/devices/switches.h"
#include "sim/interactions/character_contact.h"
#include "sim/interactions/disappearing.h"
#include "sim/interactions/joystick.h"
#include "sim/interactions/out_of_bounds.h"
#include "sim/light/mirror_flip.h"
#include "sim/loop/simulation.h"
#include "sim/movers/collision_response.h"
#include "sim/movers/doughnut_hit.h"
#include "sim/movers/sliding.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

using world::ItemType;

// Each step that can take an item out of the room must be followed by this check before the next
// step reads either item.
bool bothInRoom(const Touch& touch) { return touch.room.contains(touch.mover) && touch.room.contains(touch.touched); }

void touchDevice(Simulation& simulation, const Touch& touch) {
  switch (touch.room.item(touch.touched).type) {
    case ItemType::switchItem: touchSwitch(touch.room, touch.touched, simulation.settings); break;
    case ItemType::mirror: flipMirror(touch); break;
    case ItemType::joystick: pushJoystick(touch); break;
    // The mover is the item leaving the world; the out-of-bounds item itself stays.
    case ItemType::outOfBounds: leaveTheWorld(simulation, touch.room, touch.mover); break;
    default: break;
  }
}

void vanishings(Simulation& simulation, const Touch& touch) {
  world::LiveRoom& room = touch.room;
  if (room.item(touch.touched).state.disappearing) {
    disappearOnTouch(simulation, room, touch.mover, touch.touched, touch.movementVector, touch.dt);
  }
  // The touched item's vanishing may have removed it, so the reverse case needs both items still
  // present.
  if (!bothInRoom(touch)) return;
  const world::LiveItem& mover = room.item(touch.mover);
  // The mover vanishes only when the touched item is solid for it. The roles are swapped in the
  // call so that the touched item counts as the one that set it off.
  if (mover.state.disappearing && world::isSolidFor(room.item(touch.touched), &mover)) {
    disappearOnTouch(simulation, room, touch.touched, touch.mover, touch.movementVector, touch.dt);
  }
}

}  // namespace

void RoomInteractions::handleTouch(const Touch& touch) {
  world::LiveRoom& room = touch.room;
  const auto typeOf = [&](world::ItemHandle handle) { return room.item(handle).type; };

  if (world::isCharacterType(typeOf(touch.mover))) {
    characterContact(simulation_, room, touch.mover, touch.touched, touch.movementVector);
  }
  if (bothInRoom(touch) && world::isCharacterType(typeOf(touch.touched))) {
    // The touched character gets its contact with the mover as if it were standing still, hence
    // the zero movement vector.
    characterContact(simulation_, room, touch.touched, touch.mover, world::kZeroXyz);
  }
  // A touched sliding item is kicked; a sliding mover is stopped against whatever it met.
  if (bothInRoom(touch) && world::isSlidingType(typeOf(touch.touched))) kickSlidingItem(touch);
  if (bothInRoom(touch) && world::isSlidingType(typeOf(touch.mover))) stopSlidingAgainst(touch);
  if (bothInRoom(touch)) doughnutHit(touch);
  if (bothInRoom(touch)) moverCollisionResponse(touch);
  if (bothInRoom(touch)) touchDevice(simulation_, touch);
  if (bothInRoom(touch)) vanishings(simulation_, touch);
}

}  // namespace twinnel::sim
