#pragma once

#include <optional>
#include <string>

#include "world/campaign/campaign.h"
#include "world/game/game_options.h"
#include "world/game/game_state.h"

namespace twinnel::world {

struct NewGame {
  GameState state;
  // Under cheats, the room the start-up address names when it is not where the starting
  // character starts: it is to be moved there at once with a level-select room change.
  std::optional<std::string> levelSelectRoomId;
};

// The game as the campaign starts it: each character in its starting room, built afresh, and
// one room object when both start in the same room. Fails with
// "Campaign has duplicate starting rooms for " + character when a character starts twice,
// and "couldn't find either zozo or viroz in campaign" when neither starts anywhere.
NewGame newGameState(const Campaign& campaign, const GameOptions& options);

}  // namespace twinnel::world
