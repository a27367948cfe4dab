/*
 * Resets a character for a new life. forgetLastLife clears its room-bound stamps, support and
 * contacts, and then the entry record, if one is found, sets its place, motion and bearing.
 */
#include "sim/lives/restore_character.h"

#include "sim/characters/character_payload.h"
#include "world/geometry/boxes.h"

namespace twinnel::sim {

namespace {

// Contacts and stamps name items and times of the room the character is leaving; in a rebuilt
// room they would point at strangers.
void forgetLastLife(world::LiveItem& character) {
  character.state.expires.reset();
  character.state.stoodOnUntilRoomTime = world::kNever;
  character.state.actedOnAt = {};
  // Items without free state have no support or pending movement to clear.
  if (!character.free) return;
  world::FreeState& free = *character.free;
  free.standingOn = world::kNoItem;
  free.standingOnUntilRoomTime = world::kNever;
  free.previousStandingOn = world::kNoItemRef;
  free.latentMovement.clear();
  free.collidedWith = {};
}

}  // namespace

bool restoreCharacter(const world::GameState& game, world::LiveItem& character, world::CharacterName entryName) {
  forgetLastLife(character);
  const auto found = game.entryState.find(entryName);
  // Clearing happens before this lookup, so a missing record still wipes the last life's contacts.
  if (found == game.entryState.end()) return false;
  const world::EntryState& entry = found->second;
  character.state.box = world::boxMovedTo(world::boxPosition(entry.box), character.state.box);
  // Velocities, jump flags and the jump's start height are copied from the record, so a character
  // that entered mid-jump restarts mid-jump.
  character.state.vels = entry.vels;
  world::CharacterPayload& payload = characterPayload(character);
  payload.facing = entry.facing;
  payload.autoWalk = entry.autoWalk;
  payload.action = entry.action;
  payload.teleporting = entry.teleporting;
  payload.jumped = entry.jumped;
  payload.jumpStartZ = entry.jumpStartZ;
  payload.visualFacingVector = entry.visualFacingVector;
  return true;
}

}  // namespace twinnel::sim
