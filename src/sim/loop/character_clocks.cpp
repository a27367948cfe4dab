/*
 * Advances the game, room and character clocks by one sub-step. Each character's clock lives in
 * its item's payload, so a character's clock moves only while its item is in the room being
 * ticked.
 */
#include "sim/loop/character_clocks.h"

#include "world/game/current_room.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;

// Nothing advances when the item is missing or its payload is not a character's. Each half's clock
// is advanced when present, so a payload holding both halves moves both.
void advanceCharacterClock(world::LiveRoom& room, CharacterName character, double dt) {
  const world::ItemHandle handle = room.find(world::characterItemId(character));
  if (handle == world::kNoItem) return;
  auto* payload = std::get_if<world::CharacterPayload>(&room.item(handle).payload);
  if (payload == nullptr) return;
  if (payload->zozo) payload->zozo->gameTime += dt;
  if (payload->viroz) payload->viroz->gameTime += dt;
}

CharacterName otherPlayable(CharacterName character) {
  return character == CharacterName::zozo ? CharacterName::viroz : CharacterName::zozo;
}

}  // namespace

// The other playable advances only when its room is this same room object, compared by address.
// Twinnel has no other and returns after its own clock.
void advanceTimes(world::GameState& game, world::LiveRoom& room, double dt) {
  game.gameTime += dt;
  room.roomTime += dt;
  const CharacterName current = game.currentCharacterName;
  advanceCharacterClock(room, current, dt);
  if (current == CharacterName::twinnel) return;
  const auto other = game.characterRooms.find(otherPlayable(current));
  if (other != game.characterRooms.end() && other->second.get() == &room) {
    advanceCharacterClock(room, other->first, dt);
  }
}

}  // namespace twinnel::sim
