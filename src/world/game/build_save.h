#pragma once

#include <optional>
#include <string>

#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/game/saved_game.h"

namespace twinnel::world {

// The pick-up whose taking prompted the save: it must not come back when the save is restored.
struct PickupOrigin {
  CharacterName characterPickingUp = CharacterName::zozo;
  std::string pickupId;
};

// A deep copy of the game as if through JSON text: rooms with every item, numbers that are not
// finite as null, no spatial index, and a room shared by both characters written once for
// each. The rooms are copied as they are and written out when first asked for (SavedRoom), so
// the frame that saves pays only for the copy. With a pick-up origin, the pick-up is taken out of every saved copy of the picker's
// room, ending the standing relations it had; fails with "how are we saving from a pickup if
// the character picking up is not in any room?" when the picker has no room.
SavedGame buildSave(const GameState& state, const GameInPlay& gameInPlay, double saveTime,
                    const std::optional<PickupOrigin>& pickupOrigin = std::nullopt);

}  // namespace twinnel::world
