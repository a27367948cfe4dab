/*
 * Checks newGameState, which turns a campaign and GameOptions into the starting GameState plus an
 * optional room id for level select. Each character's starting room is built from the room holding
 * its player item. Characters that start together share one room object. Each entry state is taken
 * from the character's item as built. The starting character is zozo unless the options ask for
 * viroz and viroz exists, or viroz is the only one placed. A duplicate start, or no player at all,
 * throws an Error with a fixed message.
 */
#include <gtest/gtest.h>

#include "game_fixtures.h"
#include "world/error.h"
#include "world/game/new_game.h"

namespace twinnel::world {
namespace {

using testing::campaignOf;
using testing::gameRoom;
using testing::player;
using testing::sharedRoomCampaign;
using testing::twoRoomCampaign;

// Looks up a character's item by the id that characterItemId gives, in the room the state records
// for that character. The failure message names the character and the room searched.
const LiveItem& characterIn(const GameState& state, CharacterName character) {
  const LiveRoom& room = *state.characterRooms.at(character);
  const ItemHandle handle = room.find(characterItemId(character));
  EXPECT_NE(handle, kNoItem) << nameOf(character) << " is not in " << room.id;
  return room.item(handle);
}

TEST(GameNewGame, BuildsEachCharactersStartingRoom) {
  const GameState state = newGameState(twoRoomCampaign(), {}).state;
  ASSERT_EQ(state.characterRooms.size(), 2u);
  EXPECT_EQ(state.characterRooms.at(CharacterName::zozo)->id, "zozoRoom");
  EXPECT_EQ(state.characterRooms.at(CharacterName::viroz)->id, "virozRoom");
  // Each room holds only the players placed in it, so viroz is absent from zozo's room.
  EXPECT_EQ(state.characterRooms.at(CharacterName::zozo)->find("viroz"), kNoItem);
  EXPECT_EQ(state.currentCharacterName, CharacterName::zozo);
  // A new game starts on zozo, faces the camera along 1, 0, at game time 0, with nothing
  // collected.
  EXPECT_EQ(state.targetCameraAngle, (Xy{1, 0}));
  EXPECT_EQ(state.gameTime, 0);
  EXPECT_TRUE(state.pickupsCollected.empty());
  EXPECT_FALSE(state.previousPlayable);
}

TEST(GameNewGame, EntryStatesAreTheCharactersAsTheyStart) {
  const GameState state = newGameState(twoRoomCampaign(), {}).state;
  for (const CharacterName character : {CharacterName::zozo, CharacterName::viroz}) {
    const LiveItem& item = characterIn(state, character);
    EXPECT_EQ(state.entryState.at(character), entryStateOf(item)) << nameOf(character);
  }
  // The extents 12, 12, 12 match the player's unit size in the catalogue table, and the box
  // position is fixed by where the fixture places viroz.
  EXPECT_EQ(state.entryState.at(CharacterName::viroz).box, (Box{33, 33, 0, 12, 12, 12}));
}

TEST(GameNewGame, CharactersStartingTogetherShareOneRoomObject) {
  const GameState state = newGameState(sharedRoomCampaign(), {}).state;
  // This compares pointers, so both entries must hold the same room object, not two equal copies.
  EXPECT_EQ(state.characterRooms.at(CharacterName::zozo), state.characterRooms.at(CharacterName::viroz));
  characterIn(state, CharacterName::zozo);
  characterIn(state, CharacterName::viroz);
}

// Each row holds its own Campaign by value, built when the values list is made.
struct StartingCharacterCase {
  const char* name;
  Campaign campaign;
  bool playAsViroz;
  CharacterName expected;
};

class GameStartingCharacter : public ::testing::TestWithParam<StartingCharacterCase> {};

TEST_P(GameStartingCharacter, IsChosenFromTheOptionAndTheCampaign) {
  GameOptions options;
  options.playAsViroz = GetParam().playAsViroz;
  EXPECT_EQ(newGameState(GetParam().campaign, options).state.currentCharacterName, GetParam().expected);
}

// The last row shows the option is only a preference: with no viroz placed, zozo still starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameStartingCharacter,
    ::testing::Values(
        StartingCharacterCase{"zozoByDefault", twoRoomCampaign(), false, CharacterName::zozo},
        StartingCharacterCase{"playAsViroz", twoRoomCampaign(), true, CharacterName::viroz},
        StartingCharacterCase{"virozAlone", campaignOf({gameRoom("r", {{"viroz", player("viroz", 1, 1)}})}), false,
                              CharacterName::viroz},
        StartingCharacterCase{"playAsVirozWithoutViroz", campaignOf({gameRoom("r", {{"zozo", player("zozo", 1, 1)}})}),
                              true, CharacterName::zozo}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(GameNewGame, FailsWhenACharacterStartsTwice) {
  const Campaign campaign = campaignOf({gameRoom("a", {{"zozo", player("zozo", 1, 1)}}),
                                        gameRoom("b", {{"zozo", player("zozo", 2, 2)}})});
  try {
    newGameState(campaign, {});
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "Campaign has duplicate starting rooms for zozo");
  }
}

TEST(GameNewGame, FailsWhenNobodyStarts) {
  try {
    newGameState(campaignOf({gameRoom("a")}), {});
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "couldn't find either zozo or viroz in campaign");
  }
}

// startRoom is the requested room; expected is what newGameState should return as
// levelSelectRoomId.
struct LevelSelectCase {
  const char* name;
  bool cheats;
  std::optional<std::string> startRoom;
  std::optional<std::string> expected;
};

class GameLevelSelect : public ::testing::TestWithParam<LevelSelectCase> {};

TEST_P(GameLevelSelect, AsksForTheAddressedRoomOnlyUnderCheats) {
  GameOptions options;
  options.cheats = GetParam().cheats;
  options.startRoom = GetParam().startRoom;
  const NewGame game = newGameState(twoRoomCampaign(), options);
  EXPECT_EQ(game.levelSelectRoomId, GetParam().expected);
  EXPECT_EQ(game.state.characterRooms.at(CharacterName::zozo)->id, "zozoRoom") << "the move itself comes later";
}

// Across these rows, levelSelectRoomId is set only when cheats are on, the requested room exists
// in the campaign, and it differs from zozo's starting room. In every other case it stays empty,
// and the character is not moved.
INSTANTIATE_TEST_SUITE_P(Cases, GameLevelSelect,
                         ::testing::Values(LevelSelectCase{"cheats", true, "emptyRoom", "emptyRoom"},
                                           LevelSelectCase{"noCheats", false, "emptyRoom", std::nullopt},
                                           LevelSelectCase{"unknownRoom", true, "nowhere", std::nullopt},
                                           LevelSelectCase{"alreadyThere", true, "zozoRoom", std::nullopt},
                                           LevelSelectCase{"noFragment", true, std::nullopt, std::nullopt}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::world
