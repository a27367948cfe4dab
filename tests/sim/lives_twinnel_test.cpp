/*
 * Checks what happens when twinnel, the joined pair, dies, and when one half dies in a room the
 * pair came into joined. Each test builds the room from pairRoom and joins the pair with
 * joinWhereVirozStands, whose flag the survivor cases call enteredJoined. It then moves things
 * away from where they started, calls dieAndLetGo, and inspects the restarted state. That state
 * covers who is in play and current, where they stand, whose entry records remain, and the lives
 * held in each half's record. namesInPlay and namesWithEntries read the keys of characterRooms and
 * entryState for those checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lives_fixtures.h"
#include "sim/teamwork/split.h"
#include "world/build/add_json_item.h"

// twinnel losing a life, and a character restarting in a room the pair came into joined.

namespace twinnel::sim {
namespace {

using testing::characterItem;
using testing::dieAndLetGo;
using testing::entryPositionOf;
using testing::inPlay;
using testing::joinWhereVirozStands;
using testing::kIdleMonster;
using testing::lives;
using testing::LivesEvents;
using testing::pairRecordOf;
using testing::positionOf;
using testing::recordOf;
using testing::shift;
using testing::TestGame;
using world::CharacterName;
using world::Count;
using world::testing::describedItem;
using world::testing::gameRoom;
using world::testing::player;

// Both characters in one room with a monster and a hush puppy; zozo is current.
world::Campaign pairRoom() {
  // Item ids are the names the tests look up: "puppy" is what puppyGone searches for, and "dalek"
  // is the monster whose position shows that the room was built anew.
  return world::testing::campaignOf({gameRoom("pairRoom", {{"zozo", player("zozo", 1, 1)},
                                                           {"viroz", player("viroz", 2, 2)},
                                                           {"dalek", describedItem("monster", 3, 3, 0, kIdleMonster)},
                                                           {"puppy", describedItem("hushPuppy", 0, 3, 0)}})});
}

// Searches only the current room, so after a restart it checks the rebuilt room, not the one the
// pair died in.
bool puppyGone(TestGame& game) { return game.room().find("puppy") == world::kNoItem; }

// The vector follows characterRooms' own iteration order, and the expectations compare whole
// vectors, so they rely on that order as well as on which names are present.
std::vector<CharacterName> namesInPlay(const world::GameState& state) {
  std::vector<CharacterName> names;
  for (const auto& [name, room] : state.characterRooms) names.push_back(name);
  return names;
}

// Same as namesInPlay but over entryState, showing whose restart points survive a death.
std::vector<CharacterName> namesWithEntries(const world::GameState& state) {
  std::vector<CharacterName> names;
  for (const auto& [name, entry] : state.entryState) names.push_back(name);
  return names;
}

// A pair that entered joined dies and comes back as a pair at its entry in a fresh room, with both
// halves one life down.
TEST(LivesTwinnel, ThePairThatCameInJoinedRestartsJoinedWhereItCameIn) {
  LivesEvents events;
  TestGame game(pairRoom(), {}, &events);
  ASSERT_FALSE(puppyGone(game));
  joinWhereVirozStands(game, true);
  // Keeps the old room pointer so the test can tell that the room was replaced rather than reset
  // in place.
  const std::shared_ptr<world::LiveRoom> before = game.state.characterRooms.at(CharacterName::twinnel);
  // dalek is shifted away below; finding it back here after the death shows the room was rebuilt
  // from the campaign.
  const world::Xyz dalekStart = world::boxPosition(game.item("dalek").box());
  const world::Xyz entry = entryPositionOf(game, CharacterName::twinnel);
  shift(game, CharacterName::twinnel, "twinnel", {40, 4, 0});
  shift(game, CharacterName::twinnel, "dalek", {4, 40, 0});
  // Gives the viroz half a bag holding a crate so that the restart can be seen to empty it.
  world::VirozRecord& bag = *characterPayload(characterItem(game, CharacterName::twinnel)).viroz;
  bag.hasBag = true;
  bag.carrying.emplace(world::itemFromJsonConfig("crate", world::ItemType::portableBlock, {{"style", "drum"}}, {}));

  // Game time before the death: lastDiedAt must come after it, so the loss is stamped when the
  // pair is removed, not at the earlier contact.
  const double contactAt = pairRecordOf(game, CharacterName::zozo).gameTime;

  dieAndLetGo(game, CharacterName::twinnel);

  EXPECT_EQ(namesInPlay(game.state), std::vector{CharacterName::twinnel});
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::twinnel);
  EXPECT_NE(game.state.characterRooms.at(CharacterName::twinnel), before);
  EXPECT_EQ(positionOf(game, CharacterName::twinnel), entry);
  EXPECT_EQ(world::boxPosition(game.item("dalek").box()), dalekStart);
  EXPECT_TRUE(puppyGone(game)) << "zozo is in the pair";
  EXPECT_FALSE(characterPayload(characterItem(game, CharacterName::twinnel)).viroz->carrying.has_value());
  for (const CharacterName half : {CharacterName::zozo, CharacterName::viroz}) {
    // Each half goes from its starting 8 lives to 7; the last test shows a half that did not die
    // keeping lives(8).
    EXPECT_EQ(pairRecordOf(game, half).lives, lives(7));
    EXPECT_GT(pairRecordOf(game, half).lastDiedAt, contactAt) << "the time of the loss, not of the contact";
    EXPECT_LE(pairRecordOf(game, half).lastDiedAt, pairRecordOf(game, half).gameTime);
  }
}

// One death of the pair with chosen lives per half; zozoPlaysOn says whether anyone survives, and
// zozoAfter is zozo's count if so.
struct SurvivorCase {
  const char* name;
  Count zozoLives;
  Count virozLives;
  bool enteredJoined;
  bool zozoPlaysOn;
  Count zozoAfter;
};

class LivesTwinnelSurvivor : public ::testing::TestWithParam<SurvivorCase> {};

TEST_P(LivesTwinnelSurvivor, OnlyTheHalfWithLivesLeftPlaysOn) {
  const SurvivorCase& c = GetParam();
  LivesEvents events;
  TestGame game(pairRoom(), {}, &events);
  const world::Xyz zozoEntry = entryPositionOf(game, CharacterName::zozo);
  joinWhereVirozStands(game, c.enteredJoined);
  // Read just after joining and before the shift, so it is where the pair stood on joining; it is
  // used only when enteredJoined is set.
  const world::Xyz pairEntry = positionOf(game, CharacterName::twinnel);
  pairRecordOf(game, CharacterName::zozo).lives = c.zozoLives;
  pairRecordOf(game, CharacterName::viroz).lives = c.virozLives;
  shift(game, CharacterName::twinnel, "twinnel", {40, 4, 0});

  dieAndLetGo(game, CharacterName::twinnel);

  // With no half left, characterRooms is emptied and allLivesLost fires exactly once.
  if (!c.zozoPlaysOn) {
    EXPECT_TRUE(game.state.characterRooms.empty());
    EXPECT_EQ(events.allLivesLost, 1);
    return;
  }
  EXPECT_EQ(events.allLivesLost, 0);
  EXPECT_EQ(namesInPlay(game.state), std::vector{CharacterName::zozo});
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::zozo);
  EXPECT_EQ(recordOf(game, CharacterName::zozo).lives, c.zozoAfter);
  // A pair that entered joined sends the survivor to the pair's entry; one that joined inside
  // sends it to its own.
  const world::Xyz restartedAt = c.enteredJoined ? pairEntry : zozoEntry;
  EXPECT_DOUBLE_EQ(positionOf(game, CharacterName::zozo).x, restartedAt.x);
  EXPECT_DOUBLE_EQ(positionOf(game, CharacterName::zozo).y, restartedAt.y);
  // viroz's entry record goes with it, leaving zozo as the only name with a restart point.
  EXPECT_EQ(namesWithEntries(game.state), std::vector{CharacterName::zozo});
  EXPECT_DOUBLE_EQ(entryPositionOf(game, CharacterName::zozo).x, restartedAt.x);
}

// In virozLendsThenIsOut zozo holds 1 and viroz 2, yet zozo plays on with 1 while viroz is out, so
// the remaining life ends up with zozo. With 1 and 1 (bothOut) nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Lives, LivesTwinnelSurvivor,
    ::testing::Values(SurvivorCase{"virozOutAfterEnteringJoined", lives(2), lives(1), true, true, lives(1)},
                      SurvivorCase{"virozOutAfterJoiningInside", lives(2), lives(1), false, true, lives(1)},
                      SurvivorCase{"virozLendsThenIsOut", lives(1), lives(2), true, true, lives(1)},
                      SurvivorCase{"bothOut", lives(1), lives(1), true, false, lives(0)}),
    [](const ::testing::TestParamInfo<SurvivorCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Joined inside the room, the pair splits on death and each half restarts at its own entry, in one
// shared room.
TEST(LivesTwinnel, ThePairThatJoinedInsideRestartsApartWhereEachCameIn) {
  LivesEvents events;
  TestGame game(pairRoom(), {}, &events);
  const world::Xyz zozoEntry = entryPositionOf(game, CharacterName::zozo);
  const world::Xyz virozEntry = entryPositionOf(game, CharacterName::viroz);
  joinWhereVirozStands(game, false);
  shift(game, CharacterName::twinnel, "twinnel", {40, 4, 0});

  dieAndLetGo(game, CharacterName::twinnel);

  EXPECT_EQ(namesInPlay(game.state), (std::vector{CharacterName::zozo, CharacterName::viroz}));
  EXPECT_EQ(game.state.characterRooms.at(CharacterName::zozo), game.state.characterRooms.at(CharacterName::viroz));
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::zozo) << "the one played before the pair joined";
  // Current goes back to zozo with nothing left in previousPlayable, as the pair is no longer in
  // play.
  EXPECT_FALSE(game.state.previousPlayable.has_value());
  EXPECT_EQ(positionOf(game, CharacterName::zozo), zozoEntry);
  EXPECT_EQ(positionOf(game, CharacterName::viroz), virozEntry);
  EXPECT_EQ(recordOf(game, CharacterName::zozo).lives, lives(7));
  EXPECT_EQ(recordOf(game, CharacterName::viroz).lives, lives(7));
  EXPECT_TRUE(puppyGone(game));
}

TEST(LivesTwinnel, HalvesThatWouldRestartInOnePlaceRestartJoined) {
  LivesEvents events;
  TestGame game(pairRoom(), {}, &events);
  // Copying viroz's entry box into zozo's makes both restart points coincide, and the death turns
  // that into one joined restart at viroz's entry.
  game.state.entryState.at(CharacterName::zozo).box = game.state.entryState.at(CharacterName::viroz).box;
  const world::Xyz virozEntry = entryPositionOf(game, CharacterName::viroz);
  joinWhereVirozStands(game, false);
  shift(game, CharacterName::twinnel, "twinnel", {40, 4, 0});

  dieAndLetGo(game, CharacterName::twinnel);

  EXPECT_EQ(namesInPlay(game.state), std::vector{CharacterName::twinnel});
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::twinnel);
  EXPECT_EQ(positionOf(game, CharacterName::twinnel), virozEntry);
  EXPECT_EQ(characterItem(game, CharacterName::twinnel).box().zd, 24) << "the pair keeps its height";
  EXPECT_EQ(namesWithEntries(game.state), std::vector{CharacterName::twinnel});
  EXPECT_EQ(entryPositionOf(game, CharacterName::twinnel), virozEntry);
}

TEST(LivesTwinnel, ACharacterDyingWhereThePairCameInJoinedRestartsJoined) {
  LivesEvents events;
  TestGame game(pairRoom(), {}, &events);
  joinWhereVirozStands(game, true);
  const world::Xyz pairEntry = entryPositionOf(game, CharacterName::twinnel);
  // Splitting makes zozo current; both halves are then moved off the pair's entry before zozo
  // dies.
  splitCharacters(game.state, CharacterName::zozo);
  ASSERT_EQ(game.state.currentCharacterName, CharacterName::zozo);
  shift(game, CharacterName::zozo, "zozo", {40, 4, 0});
  shift(game, CharacterName::zozo, "viroz", {4, 40, 0});

  dieAndLetGo(game, CharacterName::zozo);

  EXPECT_EQ(namesInPlay(game.state), std::vector{CharacterName::twinnel});
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::twinnel);
  // The pair becomes current while previousPlayable remembers zozo, the half that died.
  EXPECT_EQ(game.state.previousPlayable, CharacterName::zozo);
  EXPECT_EQ(positionOf(game, CharacterName::twinnel), pairEntry);
  EXPECT_EQ(pairRecordOf(game, CharacterName::zozo).lives, lives(7));
  // Only the half that died loses a life; viroz keeps its 8.
  EXPECT_EQ(pairRecordOf(game, CharacterName::viroz).lives, lives(8));
}

}  // namespace
}  // namespace twinnel::sim
