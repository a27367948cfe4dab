#pragma once

#include <string_view>

#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/game/save_clock.h"
#include "world/game/saved_games.h"

namespace twinnel::world {

// Records the game as its campaign's save. Campaigns embedded in the start-up `campaignName`
// ("data:...") are never saved. Fails with "trying to save a game, but seems like there's no
// campaign to save against" when the record names no campaign.
void saveGame(const GameState& state, const GameInPlay& gameInPlay, std::string_view startUpCampaignName,
              const SaveClock& clock, SavedGames& savedGames);

}  // namespace twinnel::world
