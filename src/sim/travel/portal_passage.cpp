/*
 * Decides what happens when a character touches a portal. Nothing happens unless the character
 * moves outward through the portal, the portal leads somewhere, and the character is not dying. It
 * then either reaches freedom by the final exit or changes room. Reaching freedom removes the
 * character from its room and from characterRooms, reports it, and passes control to the other
 * half or ends the game.
 */
#include "sim/travel/portal_passage.h"

#include <string>
#include <variant>

#include "sim/characters/character_payload.h"
#include "sim/travel/room_change.h"
#include "world/geometry/vectors.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;

constexpr std::string_view kFinalExit = "$$final";

void reachFreedom(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character) {
  world::GameState& game = simulation.game;
  const CharacterName name = characterNameOf(room.item(character).type);
  game.characterRooms.erase(name);
  world::removeItemFromRoom(room, character);
  SimulationEvents* events = simulation.events;
  // twinnel is both halves at once, so both are reported free and the game ends with nobody left
  // to control.
  if (name == CharacterName::twinnel) {
    if (events != nullptr) {
      events->characterReachedFreedom(CharacterName::zozo);
      events->characterReachedFreedom(CharacterName::viroz);
      events->gameOver();
    }
    return;
  }
  if (events != nullptr) events->characterReachedFreedom(name);
  // The other half takes control only if it still has a room; if it has already left, the game is
  // over.
  const CharacterName other = name == CharacterName::zozo ? CharacterName::viroz : CharacterName::zozo;
  if (game.characterRooms.contains(other)) {
    game.currentCharacterName = other;
  } else if (events != nullptr) {
    events->gameOver();
  }
}

}  // namespace

void passThroughPortal(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                       world::ItemHandle portal, const world::Xyz& movement) {
  const world::LiveItem& through = room.item(portal);
  const world::PortalPayload& passage = std::get<world::PortalPayload>(through.payload);
  const world::LiveItem& traveller = room.item(character);
  // A non-positive dot product means moving along or into the portal rather than out through it.
  if (world::dotXyz(passage.direction, movement) <= 0 || !passage.toRoom ||
      characterPayload(traveller).action == world::CharacterAction::death) {
    return;
  }
  if (*passage.toRoom == kFinalExit) {
    reachFreedom(simulation, room, character);
    return;
  }
  // The portal is copied by the room change before anything moves.
  changeCharacterRoom(simulation, *passage.toRoom, RoomChange::portal, &through, characterNameOf(traveller.type));
}

}  // namespace twinnel::sim
