/*
 * Chooses which character a chasing mover goes after. Twinnel takes precedence whenever it is in
 * the room. Otherwise zozo and viroz are filtered for eligibility, and the one horizontally nearer
 * the given point wins.
 */
#include "sim/movers/target_choice.h"

#include "sim/characters/character_payload.h"
#include "sim/characters/character_status.h"
#include "world/game/character_name.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;
using world::ItemHandle;

ItemHandle characterInRoom(const world::LiveRoom& room, CharacterName name) {
  return room.find(world::characterItemId(name));
}

bool isEligibleTarget(const world::LiveRoom& room, ItemHandle handle) {
  if (handle == world::kNoItem) return false;
  // A character is eligible when it is neither in its death action nor recently died.
  const world::CharacterPayload& character = characterPayload(room.item(handle));
  return character.action != world::CharacterAction::death && !recentlyDied(character);
}

double horizontalDistanceSquared(const world::LiveRoom& room, ItemHandle handle, const world::Xyz& point) {
  const world::Box& box = room.item(handle).box();
  // Measures from the box's x, y corner rather than its centre and ignores height; squared
  // distances compare the same way as distances.
  return (box.x - point.x) * (box.x - point.x) + (box.y - point.y) * (box.y - point.y);
}

}  // namespace

ItemHandle chooseTarget(const world::LiveRoom& room, const world::Xyz& point) {
  const ItemHandle twinnel = characterInRoom(room, CharacterName::twinnel);
  // Twinnel is checked only for having recently died, not for its death action, and while it is in
  // the room zozo and viroz are never considered.
  if (twinnel != world::kNoItem) return recentlyDied(characterPayload(room.item(twinnel))) ? world::kNoItem : twinnel;

  ItemHandle zozo = characterInRoom(room, CharacterName::zozo);
  ItemHandle viroz = characterInRoom(room, CharacterName::viroz);
  if (!isEligibleTarget(room, zozo)) zozo = world::kNoItem;
  if (!isEligibleTarget(room, viroz)) viroz = world::kNoItem;
  // With only one of them eligible that one is returned, and with neither the result is kNoItem.
  if (zozo == world::kNoItem || viroz == world::kNoItem) return zozo == world::kNoItem ? viroz : zozo;
  // Strict less-than, so an exact tie goes to viroz.
  return horizontalDistanceSquared(room, zozo, point) < horizontalDistanceSquared(room, viroz, point) ? zozo : viroz;
}

}  // namespace twinnel::sim
