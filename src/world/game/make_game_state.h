#pragma once

#include <optional>
#include <string>

#include "world/campaign/campaign.h"
#include "world/game/game_options.h"
#include "world/game/game_state.h"
#include "world/game/saved_game.h"

namespace twinnel::world {

struct MadeGameState {
  // New games only: the room a level select asks the starting character to move to at once.
  std::optional<std::string> levelSelectRoomId;
};

// Makes the game state into `state`: a new game from the campaign when there is no save,
// otherwise the game the save holds. Pass a fresh state to start a game and the running one
// to reincarnate; either way only `cameraTransition` keeps its value. On failure `state` is
// left as it was and the failure is raised as "failed to load game state" with the cause.
MadeGameState makeGameState(const Campaign& campaign, const GameOptions& options, const SavedGame* save,
                            GameState& state);

}  // namespace twinnel::world
