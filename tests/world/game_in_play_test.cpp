/*
 * Checks the GameInPlay record, the per-game progress that free functions such as gameStarted,
 * roomExplored, crownCollected and gameOver update in place. It also checks the record's JSON form
 * and campaignKey. Starting clears the progress of an ended game but fails while a game runs, and
 * gameOver clears the running flag and the reincarnation point. The written JSON uses the game's
 * field names, leaves out gameRunning and an unset reincarnation point, and reads back to the same
 * JSON, nested saved game included.
 */
#include <gtest/gtest.h>

#include "world/error.h"
#include "world/game/campaign_key.h"
#include "world/game/game_in_play.h"
#include "world/game/saved_game.h"

namespace twinnel::world {
namespace {

// The third field is the version, -1 here, and campaignKey ignores it, as the last two tests show.
const CampaignLocator kOriginalLocator{"@@original", "original", -1};

// Every test starts from a record that is already running, so gameStarted's own checks are
// exercised only where a test calls it again.
GameInPlay running() {
  GameInPlay record;
  gameStarted(record, kOriginalLocator);
  return record;
}

TEST(GameInPlayRecord, StartsWithTheFiveCrownPlanetsNotLiberated) {
  const GameInPlay record = running();
  const std::map<Planet, bool> expected{{Planet::ruradorari, false},
                                        {Planet::bookworld, false},
                                        {Planet::egyptus, false},
                                        {Planet::penitentiary, false},
                                        {Planet::safari, false}};
  EXPECT_EQ(record.planetsLiberated, expected);
  EXPECT_TRUE(record.gameRunning);
  EXPECT_EQ(record.campaignLocator, kOriginalLocator);
  EXPECT_TRUE(record.roomsExplored.empty());
}

TEST(GameInPlayRecord, StartingTwiceFails) {
  GameInPlay record = running();
  try {
    gameStarted(record, kOriginalLocator);
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    // The exact message is checked, not just that an Error was thrown.
    EXPECT_EQ(error.message(), "game is already running");
  }
}

TEST(GameInPlayRecord, StartingResetsTheProgressOfAnEndedGame) {
  GameInPlay record = running();
  roomExplored(record, "ruradorari1zozo");
  crownCollected(record, Planet::safari);
  gameOver(record);
  EXPECT_FALSE(record.gameRunning);
  gameStarted(record, kOriginalLocator);
  EXPECT_TRUE(record.roomsExplored.empty());
  EXPECT_FALSE(record.planetsLiberated.at(Planet::safari));
}

TEST(GameInPlayRecord, RemembersOnlyScrollsFromTheManual) {
  GameInPlay record = running();
  PickupConfig manual;
  manual.gives = PickupKind::scroll;
  manual.source = ScrollSource::manual;
  manual.page = "hooter";
  PickupConfig inlineScroll = manual;
  inlineScroll.source = ScrollSource::inlineText;
  inlineScroll.page = "bag";
  scrollRead(record, manual);
  scrollRead(record, inlineScroll);
  // Only the manual scroll's page is kept; the inline scroll's page never enters scrollsRead.
  EXPECT_EQ(record.scrollsRead, IdSet{"hooter"});
}

TEST(GameInPlayRecord, GameOverDropsTheReincarnationPoint) {
  GameInPlay record = running();
  reincarnationFishEaten(record, std::make_shared<const SavedGame>());
  gameOver(record);
  EXPECT_FALSE(record.reincarnationPoint);
}

TEST(GameInPlayRecord, RoundTripsThroughJson) {
  GameInPlay record = running();
  roomExplored(record, "a");
  crownCollected(record, Planet::egyptus);
  characterReachesFreedom(record, CharacterName::viroz);
  auto point = std::make_shared<SavedGame>();
  point->saveTime = 1234;
  point->gameInPlay = initialGameInPlay(kOriginalLocator);
  reincarnationFishEaten(record, point);

  const GameInPlay read = gameInPlayFromJson(toJson(record));
  // Comparing the JSON of both records covers every written field at once. The checks after it
  // cover the character set and the nested save's time.
  EXPECT_EQ(toJson(read), toJson(record));
  EXPECT_EQ(read.freeCharacters, std::set<CharacterName>{CharacterName::viroz});
  ASSERT_TRUE(read.reincarnationPoint);
  EXPECT_EQ(read.reincarnationPoint->saveTime, 1234);
}

TEST(GameInPlayRecord, WritesTheGamesFieldNames) {
  GameInPlay record = running();
  roomExplored(record, "a");
  const nlohmann::json written = toJson(record);
  // roomsExplored is written as an object from room id to true, not as an array.
  EXPECT_EQ(written.at("roomsExplored"), (nlohmann::json{{"a", true}}));
  EXPECT_EQ(written.at("planetsLiberated").at("bookworld"), false);
  EXPECT_EQ(written.at("campaignLocator").at("userId"), "@@original");
  EXPECT_FALSE(written.contains("reincarnationPoint"));
  EXPECT_FALSE(written.contains("gameRunning")) << "the flag is the store's, not the record's";
}

TEST(GameInPlayRecord, RestoringARecordWithoutFreeCharactersLeavesNoneFree) {
  GameInPlay record = running();
  characterReachesFreedom(record, CharacterName::zozo);
  nlohmann::json saved = toJson(initialGameInPlay(kOriginalLocator));
  saved.erase("freeCharacters");
  // The JSON lacks freeCharacters, so restoring gives an empty set. It replaces the freed zozo the
  // record held rather than merging with it, while the record still counts as running.
  gameRestoreFromSave(record, gameInPlayFromJson(saved));
  EXPECT_TRUE(record.freeCharacters.empty());
  EXPECT_TRUE(record.gameRunning);
}

TEST(GameCampaignKey, IsTheSortedTextOfUserAndCampaignName) {
  // Keys appear in sorted order, campaignName before userId, and the version does not appear.
  EXPECT_EQ(campaignKey(kOriginalLocator), R"({"campaignName":"original","userId":"@@original"})");
}

TEST(GameCampaignKey, IgnoresTheVersion) {
  EXPECT_EQ(campaignKey({"someone", "castle", 3}), campaignKey({"someone", "castle", -1}));
  EXPECT_NE(campaignKey({"someone", "castle", 3}), campaignKey({"someone", "keep", 3}));
}

}  // namespace
}  // namespace twinnel::world
