/*
 * Implements the operations the store applies to the campaign progress record. Starting a game
 * builds a fresh record with the crown planets marked not liberated. Restoring replaces the record
 * wholesale, and ending the game clears the running flag and the reincarnation point.
 */
#include "world/game/game_in_play.h"

#include <array>
#include <utility>

#include "world/error.h"

namespace twinnel::world {

namespace {

// The planets whose crowns the game counts.
constexpr std::array kCrownPlanets{Planet::ruradorari, Planet::bookworld, Planet::egyptus, Planet::penitentiary,
                                   Planet::safari};

}  // namespace

GameInPlay initialGameInPlay(std::optional<CampaignLocator> campaignLocator) {
  GameInPlay record;
  // This gives five false entries; crownCollected on any other planet adds a new key set to true.
  for (const Planet planet : kCrownPlanets) record.planetsLiberated[planet] = false;
  record.campaignLocator = std::move(campaignLocator);
  return record;
}

void gameStarted(GameInPlay& record, const CampaignLocator& campaignLocator) {
  // The running check comes before the reset, so a failed start leaves the record untouched.
  if (record.gameRunning) throw Error("game is already running");
  record = initialGameInPlay(campaignLocator);
  record.gameRunning = true;
}

void roomExplored(GameInPlay& record, std::string_view roomId) { record.roomsExplored.emplace(roomId); }

void scrollRead(GameInPlay& record, const PickupConfig& scroll) {
  // A manual scroll without a page, and any non-manual scroll, leaves the set unchanged.
  if (scroll.source == ScrollSource::manual && scroll.page) record.scrollsRead.insert(*scroll.page);
}

void crownCollected(GameInPlay& record, Planet planet) { record.planetsLiberated[planet] = true; }

void characterReachesFreedom(GameInPlay& record, CharacterName character) { record.freeCharacters.insert(character); }

void reincarnationFishEaten(GameInPlay& record, std::shared_ptr<const SavedGame> point) {
  record.reincarnationPoint = std::move(point);
}

void gameRestoreFromSave(GameInPlay& record, GameInPlay saved) {
  record = std::move(saved);
  // Whatever gameRunning the saved record carried is overridden.
  record.gameRunning = true;
}

void gameOver(GameInPlay& record) {
  record.gameRunning = false;
  // Drops this record's share of the saved game; other copies of the record keep theirs.
  record.reincarnationPoint.reset();
}

}  // namespace twinnel::world
