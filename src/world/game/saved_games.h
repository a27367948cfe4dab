#pragma once

#include <memory>

#include "world/campaign/campaign_locator.h"
#include "world/game/saved_game.h"

namespace twinnel::world {

// Where saved games are kept, one per campaign (by campaignKey). The application's store
// implements it.
class SavedGames {
 public:
  virtual ~SavedGames() = default;

  // Keeps the save as the campaign's, replacing any earlier one, and remembers the locator
  // as the last saved.
  virtual void saveGameRecorded(std::shared_ptr<const SavedGame> save, const CampaignLocator& campaignLocator) = 0;
  virtual void savedGameRemoved(const CampaignLocator& campaignLocator) = 0;
  // Null when the campaign has no save.
  virtual std::shared_ptr<const SavedGame> selectSaveForCampaign(const CampaignLocator& campaignLocator) const = 0;
};

}  // namespace twinnel::world
