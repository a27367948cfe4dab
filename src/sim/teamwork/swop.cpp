/*
 * Handles a swop request. swopCharacters joins the pair when the request names no one else and
 * both are idle in the current room with zozo on viroz. Otherwise it splits twinnel, or failing
 * that switches to the other character when that one has a room. Afterwards markSwitchedTo stamps
 * the character in control and a save is requested.
 */
#include "sim/teamwork/swop.h"

#include "sim/characters/character_payload.h"
#include "sim/teamwork/join.h"
#include "sim/teamwork/split.h"
#include "world/game/current_room.h"
#include "world/room/standing.h"

namespace twinnel::sim {

namespace {

using world::CharacterAction;
using world::CharacterName;
using world::GameState;
using world::ItemHandle;
using world::LiveRoom;

bool isIdle(const LiveRoom& room, ItemHandle character) {
  return characterPayload(room.item(character)).action == CharacterAction::idle;
}

// Both in one room, both idle, zozo on viroz.
bool canJoin(const GameState& game, LiveRoom& room) {
  const auto zozoRoom = game.characterRooms.find(CharacterName::zozo);
  const auto virozRoom = game.characterRooms.find(CharacterName::viroz);
  if (zozoRoom == game.characterRooms.end() || virozRoom == game.characterRooms.end() ||
      zozoRoom->second.get() != &room || virozRoom->second.get() != &room) {
    return false;
  }
  const ItemHandle zozo = room.find(world::characterItemId(CharacterName::zozo));
  const ItemHandle viroz = room.find(world::characterItemId(CharacterName::viroz));
  if (zozo == world::kNoItem || viroz == world::kNoItem || !isIdle(room, zozo) || !isIdle(room, viroz)) return false;
  const world::LiveItem& top = room.item(zozo);
  // Either the recorded support or the geometric standing test is enough.
  return (top.free && top.free->standingOn == viroz) || world::isStandingOn(top, room.item(viroz));
}

void switchToOtherCharacter(GameState& game) {
  const CharacterName other =
      game.currentCharacterName == CharacterName::zozo ? CharacterName::viroz : CharacterName::zozo;
  // Nothing changes when the other character has no room entry.
  if (game.characterRooms.contains(other)) game.currentCharacterName = other;
}

// Stamps the character now in control (both records of twinnel) with its own game time.
void markSwitchedTo(const GameState& game) {
  LiveRoom* room = world::currentRoom(game);
  if (room == nullptr) return;
  const ItemHandle current = room->find(world::characterItemId(game.currentCharacterName));
  if (current == world::kNoItem) return;
  world::CharacterPayload& character = characterPayload(room->item(current));
  // twinnel holds both records, so both get stamped.
  if (character.zozo) character.zozo->switchedToAt = character.zozo->gameTime;
  if (character.viroz) character.viroz->switchedToAt = character.viroz->gameTime;
}

}  // namespace

void swopCharacters(Simulation& simulation, std::optional<CharacterName> name) {
  GameState& game = simulation.game;
  LiveRoom* room = world::currentRoom(game);
  // No name, or the current character's own name, asks to join; with zozo current and the name
  // viroz, joining is skipped and control switches to viroz.
  const bool towardsCurrent = !name || *name == game.currentCharacterName;
  if (room != nullptr && towardsCurrent && canJoin(game, *room)) {
    // The join's result is ignored: a failed join leaves control and rooms as they were, and the
    // stamp and save still follow.
    joinCharacters(simulation, *room);
  } else if (game.currentCharacterName == CharacterName::twinnel) {
    splitCharacters(game, name);
  } else if (!name || *name != game.currentCharacterName) {
    switchToOtherCharacter(game);
  }
  markSwitchedTo(game);
  // saveDue is raised on every call, even when nothing changed.
  if (simulation.events != nullptr) simulation.events->saveDue();
}

}  // namespace twinnel::sim
