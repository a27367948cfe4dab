/*
 * Records the current game as its campaign's save, stamped with the clock's time. Embedded
 * campaigns return without saving, and a record that has no campaign locator fails.
 */
#include "world/game/save_game.h"

#include <memory>

#include "world/error.h"
#include "world/game/build_save.h"

namespace twinnel::world {

void saveGame(const GameState& state, const GameInPlay& gameInPlay, std::string_view startUpCampaignName,
              const SaveClock& clock, SavedGames& savedGames) {
  if (startUpCampaignName.starts_with(kEmbeddedCampaignPrefix)) return;
  if (!gameInPlay.campaignLocator) {
    throw Error("trying to save a game, but seems like there's no campaign to save against");
  }
  savedGames.saveGameRecorded(std::make_shared<const SavedGame>(buildSave(state, gameInPlay, clock.nowMs())),
                              *gameInPlay.campaignLocator);
}

}  // namespace twinnel::world
