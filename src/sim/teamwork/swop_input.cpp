/*
 * Turns swop key taps into at most one swop per frame. Nothing happens while the current
 * character's item is in its death action. Otherwise the first tapped key in the table passes its
 * target, or none, to swopCharacters.
 */
#include "sim/teamwork/swop_input.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "sim/characters/character_payload.h"
#include "sim/teamwork/swop.h"
#include "world/game/current_room.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;

// Table order is precedence: if swop and swopViroz are both tapped in the same frame, only the
// plain swop acts.
constexpr std::array<std::pair<PlayAction, std::optional<CharacterName>>, 3> kSwopKeys{{
    {PlayAction::swop, std::nullopt},
    {PlayAction::swopZozo, CharacterName::zozo},
    {PlayAction::swopViroz, CharacterName::viroz},
}};

// A swop is acted on once per press: the key stays handled until it is let go.
constexpr double kUntilLetGo = std::numeric_limits<double>::infinity();

bool currentCharacterIsDying(const world::GameState& game) {
  const world::LiveRoom* room = world::currentRoom(game);
  // With no current room, or no item for the current character in it, the character counts as not
  // dying, so swops stay allowed.
  if (room == nullptr) return false;
  const world::ItemHandle current = room->find(world::characterItemId(game.currentCharacterName));
  return current != world::kNoItem &&
         characterPayload(room->item(current)).action == world::CharacterAction::death;
}

}  // namespace

void handleSwopInput(Simulation& simulation) {
  if (currentCharacterIsDying(simulation.game)) return;
  for (const auto& [action, name] : kSwopKeys) {
    if (simulation.controls.press(action) != Press::tap) continue;
    simulation.controls.handled(action, kUntilLetGo);
    swopCharacters(simulation, name);
    return;
  }
}

}  // namespace twinnel::sim
