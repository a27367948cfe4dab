/*
 * Checks saving and restoring a game. buildSave turns a GameState and its GameInPlay record into a
 * SavedGame. makeGameState builds a GameState, fresh from a campaign when given a null save, or
 * from a save. saveGame records a save in a SavedGames store under a campaign key, and
 * setReincarnationPoint keeps a save inside the record. Most tests pass saves through their JSON
 * text first. Restoring must give back the same items, boxes, states and room sharing, refuse
 * boxes the game cannot make, and wrap any failure in "failed to load game state" without touching
 * the target state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "campaign_test_support.h"
#include "game_fixtures.h"
#include "world/error.h"
#include "world/game/build_save.h"
#include "world/game/campaign_key.h"
#include "world/game/make_game_state.h"
#include "world/game/reincarnation_point.h"
#include "world/game/save_game.h"
#include "world/game/saved_room.h"
#include "world/room/room_json.h"

namespace twinnel::world {
namespace {

using Json = nlohmann::json;
using testing::campaignOf;
using testing::describedItem;
using testing::gameRoom;
using testing::player;
using testing::sharedRoomCampaign;
using testing::twoRoomCampaign;

// Equals the locator that campaignOf gives every fixture campaign, so records started with it
// belong to those campaigns.
const CampaignLocator kFixtureLocator{"@@tests", "fixture", 2};

// A SaveClock reporting one fixed time in milliseconds, so a save's saveTime is known in advance,
// as with 42, 5, 1 and 2 below.
class FixedClock : public SaveClock {
 public:
  explicit FixedClock(double now) : now_(now) {}
  double nowMs() const override { return now_; }

 private:
  double now_;
};

// An in-memory SavedGames keyed by campaignKey. Because the key ignores the version, a lookup with
// any version finds the save recorded for that user and campaign name.
class MemorySavedGames : public SavedGames {
 public:
  void saveGameRecorded(std::shared_ptr<const SavedGame> save, const CampaignLocator& locator) override {
    saves[campaignKey(locator)] = std::move(save);
  }
  void savedGameRemoved(const CampaignLocator& locator) override { saves.erase(campaignKey(locator)); }
  std::shared_ptr<const SavedGame> selectSaveForCampaign(const CampaignLocator& locator) const override {
    const auto found = saves.find(campaignKey(locator));
    // An unknown campaign gives nullptr, which the tests read as no save.
    return found == saves.end() ? nullptr : found->second;
  }
  std::map<std::string, std::shared_ptr<const SavedGame>> saves;
};

// A reincarnation fish: a pickup at 3, 3 whose config gives reincarnation.
Json fish() { return describedItem("pickup", 3, 3, 0, {{"gives", "reincarnation"}}); }

// zozo shares a room with a dalek and two reincarnation fish; viroz starts elsewhere.
Campaign campaignWithMonsterAndFish() {
  return campaignOf({gameRoom("zozoRoom", {{"zozo", player("zozo", 1, 1)},
                                           {"dalek", describedItem("monster", 2, 1, 0,
                                                          {{"which", "dalek"}, {"activated", "on"}, {"movement", "patrol-randomly-diagonal"}})},
                                           {"fishA", fish()},
                                           {"fishB", describedItem("pickup", 0, 3, 0, {{"gives", "reincarnation"}})}}),
                     gameRoom("virozRoom", {{"viroz", player("viroz", 2, 2)}})});
}

// Starts a new game. A null save pointer makes makeGameState build from the campaign alone, with
// default options.
GameState newGame(const Campaign& campaign) {
  GameState state;
  makeGameState(campaign, {}, nullptr, state);
  return state;
}

// Passing the save's address makes makeGameState restore from it instead of starting fresh.
GameState restore(const Campaign& campaign, const SavedGame& save) {
  GameState state;
  makeGameState(campaign, {}, &save, state);
  return state;
}

// A save as storage gives it back: written to text and read again.
SavedGame throughText(const SavedGame& save) { return savedGameFromJson(Json::parse(savedGameText(save))); }

// A record started against the fixture campaign. saveGame needs a record with a campaign, as
// FailsWithoutACampaign shows.
GameInPlay runningGame() {
  GameInPlay record;
  gameStarted(record, kFixtureLocator);
  return record;
}

TEST(GameSaveRestore, ItemsKeepTheirIdsBoxesAndStates) {
  const Campaign campaign = campaignWithMonsterAndFish();
  const GameState original = newGame(campaign);
  // Saved at time 1000 and passed through text, so the restore reads exactly what storage would
  // hold.
  const SavedGame save = throughText(buildSave(original, runningGame(), 1000));
  const GameState restored = restore(campaign, save);

  ASSERT_EQ(restored.characterRooms.size(), original.characterRooms.size());
  // Every room is matched item by item through its id, since handles need not agree between the
  // original and the restored room.
  for (const auto& [character, room] : original.characterRooms) {
    const LiveRoom& back = *restored.characterRooms.at(character);
    ASSERT_EQ(back.itemCount(), room->itemCount()) << nameOf(character);
    for (const ItemHandle handle : room->itemsInOrder()) {
      const LiveItem& item = room->item(handle);
      const ItemHandle found = back.find(item.id);
      ASSERT_NE(found, kNoItem) << item.id;
      EXPECT_EQ(back.item(found).box(), item.box()) << item.id;
      // Every restored item except a timer is back in the room's spatial index.
      EXPECT_EQ(back.spatialIndex().contains(found), item.type != ItemType::timer) << item.id;
    }
  }
  // Saving the restored game writes what was restored: nothing was lost or changed on the way
  // but the dalek's never-changed direction time, read back from null as 0.
  Json expected = toJson(save);
  expected["gameState"]["characterRooms"]["zozo"]["items"]["dalek"]["state"]["timeOfLastDirectionChange"] = 0;
  // Json::diff yields a patch from the expected JSON to the new save. An empty patch means the two
  // are equal, and dumping a non-empty one shows which paths differ.
  const Json differences = Json::diff(expected, toJson(buildSave(restored, runningGame(), 1000)));
  EXPECT_TRUE(differences.empty()) << differences.dump(2);
  EXPECT_EQ(restored.entryState, original.entryState);
  EXPECT_EQ(restored.currentCharacterName, original.currentCharacterName);
}

TEST(GameSaveRestore, ASharedRoomIsSavedTwiceAndSharedAgain) {
  const Campaign campaign = sharedRoomCampaign();
  const SavedGame save = throughText(buildSave(newGame(campaign), runningGame(), 0));
  const auto& rooms = save.gameState.characterRooms;
  // Each character's room is written out in full, so a shared room appears twice with identical
  // JSON. The restore below must join the two again into one object.
  EXPECT_EQ(rooms.at(CharacterName::zozo).written(), rooms.at(CharacterName::viroz).written());
  const GameState restored = restore(campaign, save);
  EXPECT_EQ(restored.characterRooms.at(CharacterName::zozo), restored.characterRooms.at(CharacterName::viroz));
}

TEST(GameSaveRestore, ANeverChangedDirectionTimeIsWrittenAsNullAndReadAsZero) {
  const Campaign campaign = campaignWithMonsterAndFish();
  const GameState original = newGame(campaign);
  const LiveRoom& room = *original.characterRooms.at(CharacterName::zozo);
  // A dalek that has never turned holds infinity here, which JSON cannot represent as a number.
  ASSERT_TRUE(std::isinf(std::get<MonsterPayload>(room.item(room.find("dalek")).payload).timeOfLastDirectionChange));

  const SavedGame save = throughText(buildSave(original, runningGame(), 0));
  const Json& dalek = save.gameState.characterRooms.at(CharacterName::zozo).written().at("items").at("dalek");
  EXPECT_TRUE(dalek.at("state").at("timeOfLastDirectionChange").is_null());

  const GameState restored = restore(campaign, save);
  const LiveRoom& back = *restored.characterRooms.at(CharacterName::zozo);
  EXPECT_EQ(std::get<MonsterPayload>(back.item(back.find("dalek")).payload).timeOfLastDirectionChange, 0);
}

// With these cheats on, lives and doughnuts are Count::infinity(), and they must survive the text
// round trip unchanged.
TEST(GameSaveRestore, InfiniteLivesAndDoughnutsStayInfinite) {
  const Campaign campaign = twoRoomCampaign();
  GameOptions cheating;
  cheating.settings.infiniteLives = true;
  cheating.settings.infiniteDoughnuts = true;
  GameState original;
  makeGameState(campaign, cheating, nullptr, original);

  const SavedGame save = throughText(buildSave(original, runningGame(), 0));
  const GameState restored = restore(campaign, save);
  const LiveRoom& room = *restored.characterRooms.at(CharacterName::zozo);
  const auto& zozo = std::get<CharacterPayload>(room.item(room.find("zozo")).payload).zozo;
  ASSERT_TRUE(zozo);
  EXPECT_EQ(zozo->lives, Count::infinity());
  EXPECT_EQ(zozo->doughnuts, Count::infinity());
}

TEST(GameSaveRestore, KeepsTheCameraTurnOfTheStateItWritesInto) {
  const Campaign campaign = twoRoomCampaign();
  const SavedGame save = throughText(buildSave(newGame(campaign), runningGame(), 0));
  GameState state;
  // Only arc is checked afterwards: the transition set here must still be in the state after the
  // restore writes into it.
  state.cameraTransition = CameraTransition{{0, 1}, 1.5, 0.25, 300, 0};
  makeGameState(campaign, {}, &save, state);
  ASSERT_TRUE(state.cameraTransition);
  EXPECT_EQ(state.cameraTransition->arc, 1.5);
}

TEST(GameSaveRestore, AnOlderSaveWithoutCameraAngleFacesTheDefaultWay) {
  const Campaign campaign = twoRoomCampaign();
  SavedGame save = buildSave(newGame(campaign), runningGame(), 0);
  save.gameState.targetCameraAngle.reset();
  // A save with no targetCameraAngle restores facing 1, 0, the same angle a new game starts with.
  EXPECT_EQ(restore(campaign, save).targetCameraAngle, (Xy{1, 0}));
}

TEST(GameSaveRestore, FailureToRestoreWrapsItsCause) {
  const Campaign campaign = twoRoomCampaign();
  SavedGame save = buildSave(newGame(campaign), runningGame(), 0);
  // viroz's saved room is replaced with a JSON string, which cannot be read as a room.
  save.gameState.characterRooms.at(CharacterName::viroz) = Json("not a room");
  GameState state;
  try {
    makeGameState(campaign, {}, &save, state);
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "failed to load game state");
    ASSERT_TRUE(error.cause());
    EXPECT_EQ(error.cause()->message(), "cannot restore the room of viroz");
  }
  EXPECT_TRUE(state.characterRooms.empty()) << "a failed restore leaves the state alone";
}

// One damaged field. field names a member of zozo's saved box, value replaces that member, and
// reason is the innermost message expected.
struct DamagedBoxCase {
  std::string name;
  const char* field;
  Json value;
  std::string reason;
};

class GameRestoreRefuses : public ::testing::TestWithParam<DamagedBoxCase> {};

TEST_P(GameRestoreRefuses, BoxesTheGameCannotHaveMade) {
  const Campaign campaign = twoRoomCampaign();
  SavedGame save = buildSave(newGame(campaign), runningGame(), 0);
  Json room = save.gameState.characterRooms.at(CharacterName::zozo).written();
  // Edits a copy of the written JSON, then stores it back as the room, so the damage reaches
  // makeGameState as saved data would.
  room["items"]["zozo"]["state"]["box"][GetParam().field] = GetParam().value;
  save.gameState.characterRooms.at(CharacterName::zozo) = room;
  GameState state;
  // The thrown chain must run from the load failure, through the room of zozo, to the box check's
  // own message.
  EXPECT_THAT(testing::thrownChain([&] { makeGameState(campaign, {}, &save, state); }),
              ::testing::ElementsAre("failed to load game state", "cannot restore the room of zozo", GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameRestoreRefuses,
    ::testing::Values(DamagedBoxCase{"NegativeSize", "zd", -1, "item zozo has a box of negative size"},
                      // Found by fuzzing: indexing it took the spatial index through every cell on the way.
                      DamagedBoxCase{"WiderThanAnyRoom", "xd", 9007199254740993u, "item zozo has a box larger than any room"},
                      DamagedBoxCase{"DeeperThanAnyRoom", "yd", 4097, "item zozo has a box larger than any room"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(GameSaveRestore, FailureToStartWrapsItsCause) {
  GameState state;
  try {
    // A campaign with no player fails during new-game setup. makeGameState wraps that Error as the
    // cause of its own, just as it does for a failed restore.
    makeGameState(campaignOf({gameRoom("empty")}), {}, nullptr, state);
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "failed to load game state");
    ASSERT_TRUE(error.cause());
    EXPECT_EQ(error.cause()->message(), "couldn't find either zozo or viroz in campaign");
  }
}

// Saves write their rooms out later, on the storage worker: what they write must be the game
// as it stood when the save was taken, whatever play has done since.
TEST(GameBuildSave, ASaveKeepsTheGameAsItWasWhenTaken) {
  const Campaign campaign = campaignWithMonsterAndFish();
  GameState state = newGame(campaign);
  LiveRoom& live = *state.characterRooms.at(CharacterName::zozo);
  // The room's JSON as it stands now, reduced by keepOnlyWhatTextHolds to what survives being
  // written as text. The save's room must equal this form even though this save never went through
  // text.
  Json asTaken = toJson(live);
  keepOnlyWhatTextHolds(asTaken);

  const SavedGame save = buildSave(state, runningGame(), 0);
  // Moving the dalek and advancing roomTime after the save must not reach the room the save holds.
  live.item(live.find("dalek")).state.box.x += 5;
  live.roomTime += 100;

  EXPECT_EQ(save.gameState.characterRooms.at(CharacterName::zozo).written(), asTaken);
}

TEST(GameBuildSave, APickupOriginLeavesThePickupOutOfThePickersRoom) {
  const Campaign campaign = campaignWithMonsterAndFish();
  const GameState state = newGame(campaign);
  // PickupOrigin names the character picking up and the pickup's id. Only that pickup leaves the
  // saved room, and the other fish stays.
  const SavedGame save = buildSave(state, runningGame(), 0, PickupOrigin{CharacterName::zozo, "fishA"});
  EXPECT_FALSE(save.gameState.characterRooms.at(CharacterName::zozo).written().at("items").contains("fishA"));
  EXPECT_TRUE(save.gameState.characterRooms.at(CharacterName::zozo).written().at("items").contains("fishB"));
  EXPECT_NE(state.characterRooms.at(CharacterName::zozo)->find("fishA"), kNoItem) << "the live room keeps it";
}

TEST(GameBuildSave, APickupOriginNeedsThePickerInARoom) {
  GameState state = newGame(campaignWithMonsterAndFish());
  // viroz no longer has a room, so a pickup origin naming viroz has no room to leave the pickup
  // out of.
  state.characterRooms.erase(CharacterName::viroz);
  try {
    buildSave(state, runningGame(), 0, PickupOrigin{CharacterName::viroz, "fishA"});
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "how are we saving from a pickup if the character picking up is not in any room?");
  }
}

TEST(GameSaveGame, RecordsTheSaveUnderTheCampaign) {
  MemorySavedGames saves;
  // The save's time comes from the clock, 42 here, and it is recorded in the given store.
  saveGame(newGame(twoRoomCampaign()), runningGame(), "fixture", FixedClock(42), saves);
  // The lookup uses version -1 although the record's locator has version 2; it still finds the
  // save because campaignKey ignores the version.
  const auto save = saves.selectSaveForCampaign({"@@tests", "fixture", -1});
  ASSERT_TRUE(save);
  EXPECT_EQ(save->saveTime, 42);
}

TEST(GameSaveGame, SkipsEmbeddedCampaigns) {
  MemorySavedGames saves;
  // A campaign given in this embedded form is not saved at all, and the store stays empty.
  saveGame(newGame(twoRoomCampaign()), runningGame(), "data:H4sIAAAA", FixedClock(42), saves);
  EXPECT_TRUE(saves.saves.empty());
}

TEST(GameSaveGame, FailsWithoutACampaign) {
  MemorySavedGames saves;
  try {
    // A default GameInPlay has no campaign to save against, so saveGame throws instead of
    // recording.
    saveGame(newGame(twoRoomCampaign()), GameInPlay{}, "fixture", FixedClock(42), saves);
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "trying to save a game, but seems like there's no campaign to save against");
  }
}

TEST(GameReincarnationPoint, LeavesTheFishOutAndShowsTheRestoredText) {
  const Campaign campaign = campaignWithMonsterAndFish();
  const GameState state = newGame(campaign);
  GameInPlay record = runningGame();
  // Builds a save at clock time 5 with fishA as the pickup origin and keeps it in
  // record.reincarnationPoint.
  setReincarnationPoint(state, record, CharacterName::zozo, "fishA", FixedClock(5));
  ASSERT_TRUE(record.reincarnationPoint);

  const GameState restored = restore(campaign, *record.reincarnationPoint);
  const LiveRoom& room = *restored.characterRooms.at(CharacterName::zozo);
  EXPECT_EQ(room.find("fishA"), kNoItem);
  // Restoring from the point adds a floating text item whose id is the fish's id prefixed with
  // "floatingText-".
  const ItemHandle text = room.find("floatingText-fishA");
  ASSERT_NE(text, kNoItem);
  const LiveItem& item = room.item(text);
  EXPECT_EQ(std::get<FloatingTextConfig>(item.config).textLines,
            (std::vector<std::string>{"REINCARNATION", "POINT", "RESTORED"}));
  // The text expires 3000 after the restored room's time.
  EXPECT_EQ(item.state.expires, room.roomTime + 3000);
}

TEST(GameReincarnationPoint, PointsChainThroughTheirOwnRecords) {
  const Campaign campaign = campaignWithMonsterAndFish();
  GameState state = newGame(campaign);
  GameInPlay record = runningGame();
  setReincarnationPoint(state, record, CharacterName::zozo, "fishA", FixedClock(1));
  setReincarnationPoint(state, record, CharacterName::zozo, "fishB", FixedClock(2));
  // The second point goes through text like a stored save; its saveTime is the second clock's 2.
  const SavedGame second = throughText(*record.reincarnationPoint);
  EXPECT_EQ(second.saveTime, 2);

  // All lives lost: reincarnation returns to the second fish and restores its record.
  makeGameState(campaign, {}, &second, state);
  // Restoring the record from the second point's own record brings back the first point, which was
  // current when fishB was eaten.
  gameRestoreFromSave(record, second.gameInPlay);
  ASSERT_TRUE(record.reincarnationPoint);
  EXPECT_EQ(record.reincarnationPoint->saveTime, 1) << "the first fish's point is current again";
  EXPECT_EQ(state.characterRooms.at(CharacterName::zozo)->find("fishB"), kNoItem);
  EXPECT_NE(state.characterRooms.at(CharacterName::zozo)->find("floatingText-fishB"), kNoItem);
}

}  // namespace
}  // namespace twinnel::world
