/*
 * Runs whole games to check the swop actions. gameInTwoRooms starts zozo and viroz in separate
 * rooms, where a swop switches the current character and with it the current room. zozoOnViroz
 * puts zozo on viroz's head in one room; a swop while both are idle joins them into a single
 * twinnel item, and a swop as twinnel splits them again. The tests check who is current
 * afterwards, which items and character rooms exist, the records carried through the join and the
 * split, and how many saves were reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/teamwork/swop_input.h"
#include "world/build/add_json_item.h"
#include "teamwork_fixtures.h"

// Swopping between the two characters, and joining and splitting them, in a whole game.

namespace twinnel::sim {
namespace {

using testing::TeamworkGame;
using world::CharacterName;

// Starts with zozo current in zozoRoom and viroz in virozRoom, as the first test asserts.
TeamworkGame gameInTwoRooms() { return TeamworkGame(world::testing::twoRoomCampaign(), {}); }

// zozo a block up on viroz' head, played as `current`; run a while to let it settle there.
TeamworkGame zozoOnViroz(const std::string& current) {
  return testing::teamworkGame(
      current, {{"viroz", testing::playerAt("viroz", 1, 1, 0)}, {"zozo", testing::playerAt("zozo", 1, 1, 1)}});
}

TEST(TeamworkSwop, SwopInAnotherRoomChangesTheCurrentCharacterAndRoom) {
  TeamworkGame game = gameInTwoRooms();
  ASSERT_EQ(game.room().id, "zozoRoom");
  game.tap(PlayAction::swop);
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::viroz);
  EXPECT_EQ(game.room().id, "virozRoom");
  const world::VirozRecord& record = *game.character("viroz").viroz;
  // The swop is stamped one frame before the record's gameTime, the clock having moved on by the
  // frame in which it happened.
  EXPECT_NEAR(record.switchedToAt, record.gameTime - testing::kFrameMs, 1e-9);
  EXPECT_EQ(game.events.saves, 1);
}

TEST(TeamworkSwop, NamedSwopsSwitchOnlyTowardsTheOtherCharacter) {
  TeamworkGame game = gameInTwoRooms();
  // Naming the character already in control leaves it current, yet a save is still recorded.
  game.tap(PlayAction::swopZozo);
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::zozo);
  EXPECT_EQ(game.events.saves, 1);
  game.tap(PlayAction::swopViroz);
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::viroz);
  EXPECT_EQ(game.events.saves, 2);
}

TEST(TeamworkSwop, AHeldSwopActsOnce) {
  TeamworkGame game = gameInTwoRooms();
  // The key stays at tap through every frame, so the single switch and single save rest on the
  // game's handling keeping the key quiet afterwards.
  game.controls.set(PlayAction::swop, Press::tap);
  game.run(100);
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::viroz);
  EXPECT_EQ(game.events.saves, 1);
}

TEST(TeamworkSwop, NothingHappensWhileTheCurrentCharacterDies) {
  TeamworkGame game = gameInTwoRooms();
  game.character("zozo").action = world::CharacterAction::death;
  game.controls.set(PlayAction::swop, Press::tap);
  // Calls handleSwopInput on a fresh Simulation instead of running a frame, so only the swop
  // handling sees the dying character.
  Simulation simulation(game.state, game.controls);
  handleSwopInput(simulation);
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::zozo);
}

TEST(TeamworkSwop, ZozoStandingIdleOnVirozJoinsIntoTwinnel) {
  TeamworkGame game = zozoOnViroz("zozo");
  // 300 ms lets zozo come to rest on viroz, which the assertion below confirms before the join is
  // tried.
  game.run(300);
  ASSERT_EQ(game.item("zozo").free->standingOn, game.room().find("viroz"));
  const world::Box virozBox = game.item("viroz").box();
  game.tap(PlayAction::swop);

  EXPECT_EQ(game.state.currentCharacterName, CharacterName::twinnel);
  EXPECT_EQ(game.state.previousPlayable, CharacterName::zozo);
  EXPECT_FALSE(game.has("zozo"));
  EXPECT_FALSE(game.has("viroz"));
  EXPECT_EQ(game.state.characterRooms.size(), 1U);
  EXPECT_TRUE(game.state.characterRooms.contains(CharacterName::twinnel));
  const world::LiveItem& twinnel = game.item("twinnel");
  EXPECT_EQ(twinnel.type, world::ItemType::twinnel);
  EXPECT_DOUBLE_EQ(twinnel.box().x, virozBox.x);
  EXPECT_DOUBLE_EQ(twinnel.box().y, virozBox.y);
  // A zd of 24 is the two 12-high characters stacked into one item.
  EXPECT_DOUBLE_EQ(twinnel.box().zd, 24);
  const world::CharacterPayload& pair = game.character("twinnel");
  ASSERT_TRUE(pair.zozo && pair.viroz);
  // The join keeps both records inside twinnel's payload, each stamped with the swop frame.
  EXPECT_NEAR(pair.zozo->switchedToAt, pair.zozo->gameTime - testing::kFrameMs, 1e-9);
  EXPECT_EQ(game.events.saves, 1);
}

TEST(TeamworkSwop, SwopAsTwinnelSplitsAndHandsControlToTheOtherCharacter) {
  TeamworkGame game = zozoOnViroz("zozo");
  game.run(300);
  game.tap(PlayAction::swop);
  ASSERT_EQ(game.state.currentCharacterName, CharacterName::twinnel);
  game.tap(PlayAction::swop);

  EXPECT_EQ(game.state.currentCharacterName, CharacterName::viroz);
  // Splitting clears the previousPlayable that the join had set.
  EXPECT_FALSE(game.state.previousPlayable.has_value());
  EXPECT_FALSE(game.has("twinnel"));
  EXPECT_EQ(game.state.characterRooms.size(), 2U);
  EXPECT_EQ(game.state.characterRooms.at(CharacterName::zozo), game.state.characterRooms.at(CharacterName::viroz));
  // The split puts zozo back on viroz's head, 12 above her bottom, standing on her.
  EXPECT_DOUBLE_EQ(game.item("zozo").box().z, game.item("viroz").box().z + 12);
  EXPECT_EQ(game.item("zozo").free->standingOn, game.room().find("viroz"));
  EXPECT_EQ(game.events.saves, 2);
}

TEST(TeamworkSwop, SplittingTowardsANameHandsControlToThatCharacter) {
  TeamworkGame game = zozoOnViroz("viroz");
  game.run(300);
  game.tap(PlayAction::swop);
  ASSERT_EQ(game.state.previousPlayable, CharacterName::viroz);
  // The join was made as viroz, so a plain swop would hand control to zozo; naming viroz keeps
  // control with her.
  game.tap(PlayAction::swopViroz);
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::viroz);
}

TEST(TeamworkSwop, NoJoinUnlessBothAreIdle) {
  TeamworkGame game = zozoOnViroz("zozo");
  game.run(300);
  // viroz is set to moving after settling, so the join is refused and the swop just switches to
  // viroz.
  game.character("viroz").action = world::CharacterAction::moving;
  game.tap(PlayAction::swop);
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::viroz);
  EXPECT_TRUE(game.has("zozo"));
  EXPECT_TRUE(game.has("viroz"));
}

TEST(TeamworkSwop, TheBagAndWhatIsInItGoThroughTheJoinAndTheSplit) {
  TeamworkGame game = zozoOnViroz("zozo");
  game.run(300);
  world::VirozRecord& bag = *game.character("viroz").viroz;
  bag.hasBag = true;
  bag.carrying.emplace(world::itemFromJsonConfig("spring", world::ItemType::spring, nlohmann::json::object(), {}));
  game.tap(PlayAction::swop);
  ASSERT_TRUE(game.character("twinnel").viroz->carrying.has_value());
  EXPECT_TRUE(game.character("twinnel").viroz->hasBag);
  game.tap(PlayAction::swop);
  ASSERT_TRUE(game.character("viroz").viroz->carrying.has_value());
  EXPECT_EQ(game.character("viroz").viroz->carrying->item().id, "spring");
  // After the split the viroz record goes back to viroz alone and zozo has none.
  EXPECT_FALSE(game.character("zozo").viroz.has_value());
}

TEST(TeamworkSwop, TwinnelFiresFromZozosHeight) {
  TeamworkGame game = zozoOnViroz("zozo");
  game.run(300);
  game.tap(PlayAction::swop);
  world::ZozoRecord& hooter = *game.character("twinnel").zozo;
  hooter.hasHooter = true;
  hooter.doughnuts = world::Count{1};
  // twinnel's bottom is viroz's bottom; the doughnut must leave at zozo's height, 12 above it.
  const double bottom = game.item("twinnel").box().z;
  game.tap(PlayAction::fire);
  for (const world::ItemHandle handle : game.room().itemsInOrder()) {
    const world::LiveItem& item = game.room().item(handle);
    if (item.type == world::ItemType::firedDoughnut) {
      EXPECT_DOUBLE_EQ(item.box().z, bottom + 12);
    }
  }
  EXPECT_EQ(game.character("twinnel").zozo->doughnuts, world::Count{0});
}

}  // namespace
}  // namespace twinnel::sim
