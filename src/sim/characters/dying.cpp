/*
 * Starts a character's death and reports the life lost. startDying refuses without changing
 * anything when the character is already dying, shielded or recently dead. Otherwise it sets the
 * death action and the expiry, then hands the optional events a LostLife followed by a save
 * request. For zozo or viroz alone, the partner's lives are found through the game's character
 * rooms.
 */
#include "sim/characters/dying.h"

#include "sim/characters/character_constants.h"
#include "sim/characters/character_payload.h"
#include "sim/characters/character_status.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;
using world::Count;

// The lives of a character that is not the one dying, read from its item wherever it is; none
// left when it is out of play.
Count partnerLives(const world::GameState& game, CharacterName partner) {
  const auto room = game.characterRooms.find(partner);
  // A partner with no room, or whose item is missing from it, counts as having an empty Count.
  if (room == game.characterRooms.end()) return {};
  const world::ItemHandle handle = room->second->find(world::characterItemId(partner));
  if (handle == world::kNoItem) return {};
  const world::CharacterPayload& payload = characterPayload(room->second->item(handle));
  // Each partner's lives come only from its own record, so a partner playing as twinnel leaves the
  // count empty.
  if (partner == CharacterName::zozo && payload.zozo) return payload.zozo->lives;
  if (partner == CharacterName::viroz && payload.viroz) return payload.viroz->lives;
  return {};
}

LostLife lossOf(const world::GameState& game, const world::LiveItem& character) {
  const world::CharacterPayload& payload = characterPayload(character);
  LostLife loss{character.type, {}, {}};
  if (character.type == world::ItemType::twinnel) {
    // A twinnel item carries both records, so both counts come from the dying item itself.
    loss.zozoLives = payload.zozo->lives;
    loss.virozLives = payload.viroz->lives;
  } else if (character.type == world::ItemType::zozo) {
    loss.zozoLives = payload.zozo->lives;
    loss.virozLives = partnerLives(game, CharacterName::viroz);
  } else {
    loss.virozLives = payload.viroz->lives;
    loss.zozoLives = partnerLives(game, CharacterName::zozo);
  }
  return loss;
}

}  // namespace

bool startDying(const world::GameState& game, world::LiveRoom& room, world::ItemHandle character,
                SimulationEvents* events) {
  world::LiveItem& item = room.item(character);
  world::CharacterPayload& payload = characterPayload(item);
  // The refusal checks come before any write, so a refused death leaves the payload and expiry
  // untouched.
  if (payload.action == world::CharacterAction::death || isShielded(payload) || recentlyDied(payload)) return false;
  payload.action = world::CharacterAction::death;
  // Expiry is in room time, not the character's own game time.
  item.state.expires = room.roomTime + kDyingMs;
  if (events != nullptr) {
    // The loss carries the lives exactly as the records hold them at this moment.
    events->lifeLost(lossOf(game, item));
    events->saveDue();
  }
  return true;
}

}  // namespace twinnel::sim
