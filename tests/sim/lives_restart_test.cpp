/*
 * Plays whole games through TestGame, with LivesEvents, to check what follows a single character's
 * death. It covers lives lent by the other character, a restart beside the other character in the
 * same room or alone in a freshly built one, the grace period after a loss, a dropped carried
 * item, a teleport fade that begins again, and falling out of the world. Campaigns come from
 * zozoAmongThings and bothAmongThings. Tests move items with shift, kill a character with
 * dieAndLetGo, and read the results through recordOf, positionOf and entryPositionOf.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "lives_fixtures.h"
#include "world/build/add_json_item.h"
#include "world/room/standing.h"

// A single character losing a life in a whole game: lending lives, restarting beside the other
// character or in a room built afresh, the grace after a death and falling out of the world.

namespace twinnel::sim {
namespace {

using testing::characterItem;
using testing::dieAndLetGo;
using testing::entryPositionOf;
using testing::inPlay;
using testing::kFrameMs;
using testing::kIdleMonster;
using testing::lives;
using testing::LivesEvents;
using testing::positionOf;
using testing::recordOf;
using testing::characterRoom;
using testing::shift;
using testing::TestGame;
using world::CharacterName;
using world::Count;
using world::testing::describedItem;
using world::testing::gameRoom;
using world::testing::player;

// zozo alone (current) with a monster, a switch and an extra life; viroz in another room.
world::Campaign zozoAmongThings() {
  // The switch and the extra life let the rebuilt-room test check that a switch is reset while a
  // collected pick-up stays gone.
  return world::testing::campaignOf(
      {gameRoom("start", {{"zozo", player("zozo", 1, 1)},
                          {"dalek", describedItem("monster", 3, 3, 0, kIdleMonster)},
                          {"lever", describedItem("switch", 3, 0, 0)},
                          {"life", describedItem("pickup", 0, 3, 0, {{"gives", "extra-life"}})}}),
       gameRoom("virozRoom", {{"viroz", player("viroz", 2, 2)}})});
}

// Both characters in one room with a monster; zozo is current.
world::Campaign bothAmongThings() {
  return world::testing::campaignOf({gameRoom("sharedRoom", {{"zozo", player("zozo", 1, 1)},
                                                             {"viroz", player("viroz", 2, 2)},
                                                             {"dalek", describedItem("monster", 3, 3, 0,
                                                                                     kIdleMonster)}})});
}

// Default options play zozo; only playAsViroz is ever changed.
world::GameOptions playingAs(CharacterName name) {
  world::GameOptions options;
  options.playAsViroz = name == CharacterName::viroz;
  return options;
}

// zozoLives empty means zozo is removed from play before the death. virozPlaysOn says whether
// viroz is still in characterRooms afterwards, and allLivesLost counts the lostAllLives calls.
struct LendingCase {
  const char* name;
  std::optional<Count> zozoLives;  // none: zozo is out of play
  bool virozPlaysOn;
  Count virozAfter;
  std::optional<Count> zozoAfter;
  CharacterName currentAfter;
  int allLivesLost;
};

class LivesLending : public ::testing::TestWithParam<LendingCase> {};

// viroz loses her last life while zozo plays in another room.
TEST_P(LivesLending, TheOtherCharacterLendsALifeWhileItCanSpareOne) {
  const LendingCase& c = GetParam();
  LivesEvents events;
  TestGame game(world::testing::twoRoomCampaign(), playingAs(CharacterName::viroz), &events);
  // Setting viroz to one life makes this death her last.
  recordOf(game, CharacterName::viroz).lives = lives(1);
  if (c.zozoLives) {
    recordOf(game, CharacterName::zozo).lives = *c.zozoLives;
  } else {
    // A character is in play only while it has an entry in characterRooms.
    game.state.characterRooms.erase(CharacterName::zozo);
  }

  dieAndLetGo(game, CharacterName::viroz);

  ASSERT_EQ(inPlay(game, CharacterName::viroz), c.virozPlaysOn);
  // viroz's record is read only while she is still in play, since recordOf finds her through her
  // room.
  if (c.virozPlaysOn) {
    EXPECT_EQ(recordOf(game, CharacterName::viroz).lives, c.virozAfter);
  }
  if (c.zozoAfter) {
    EXPECT_EQ(recordOf(game, CharacterName::zozo).lives, *c.zozoAfter);
  }
  EXPECT_EQ(game.state.currentCharacterName, c.currentAfter);
  EXPECT_EQ(events.allLivesLost, c.allLivesLost);
  EXPECT_EQ(events.saves, 1 + (c.allLivesLost == 0 ? 1 : 0)) << "saved when dying and, if anyone plays on, after";
}

// In zozoHasOne, zozo cannot spare a life, so viroz leaves play and zozo becomes current without
// losing all lives. In zozoOutOfPlay nobody is left: lostAllLives fires once and only the dying
// save happens.
INSTANTIATE_TEST_SUITE_P(
    Lives, LivesLending,
    ::testing::Values(
        LendingCase{"zozoHasFive", lives(5), true, lives(1), lives(3), CharacterName::viroz, 0},
        LendingCase{"zozoHasTwo", lives(2), true, lives(1), lives(1), CharacterName::viroz, 0},
        LendingCase{"zozoHasOne", lives(1), false, lives(0), lives(1), CharacterName::zozo, 0},
        LendingCase{"zozoInfinite", Count::infinity(), true, lives(1), Count::infinity(), CharacterName::viroz, 0},
        LendingCase{"zozoOutOfPlay", std::nullopt, false, lives(0), std::nullopt, CharacterName::viroz, 1}),
    [](const ::testing::TestParamInfo<LendingCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Lives, InfiniteLivesNeverChangeButTheCharacterStillRestarts) {
  LivesEvents events;
  TestGame game(zozoAmongThings(), {}, &events);
  recordOf(game, CharacterName::zozo).lives = Count::infinity();
  // Moving zozo away from its entry point makes the restart position check meaningful; only x is
  // compared afterwards.
  shift(game, CharacterName::zozo, "zozo", {40, 4, 0});
  dieAndLetGo(game, CharacterName::zozo);
  EXPECT_EQ(recordOf(game, CharacterName::zozo).lives, Count::infinity());
  EXPECT_DOUBLE_EQ(positionOf(game, CharacterName::zozo).x, entryPositionOf(game, CharacterName::zozo).x);
}

TEST(Lives, DyingBesideTheOtherCharacterRestartsInTheSameRoomAsItStands) {
  LivesEvents events;
  TestGame game(bothAmongThings(), {}, &events);
  const std::shared_ptr<world::LiveRoom> before = game.state.characterRooms.at(CharacterName::zozo);
  shift(game, CharacterName::zozo, "zozo", {40, 4, 0});
  shift(game, CharacterName::zozo, "dalek", {4, 40, 0});
  const world::Xyz virozAt = positionOf(game, CharacterName::viroz);

  dieAndLetGo(game, CharacterName::zozo);

  // Pointer equality shows the shared room is kept rather than rebuilt, which is also why the
  // moved monster stays where it was.
  EXPECT_EQ(game.state.characterRooms.at(CharacterName::zozo), before);
  EXPECT_EQ(game.state.characterRooms.at(CharacterName::viroz), before);
  EXPECT_EQ(positionOf(game, CharacterName::zozo), entryPositionOf(game, CharacterName::zozo));
  EXPECT_EQ(world::boxPosition(game.item("dalek").box()), (world::Xyz{4, 40, 0})) << "the monster stays put";
  EXPECT_EQ(positionOf(game, CharacterName::viroz), virozAt);
  // zozo drops from 8 to 7 and viroz keeps 8, so the restart beside viroz costs zozo one life and
  // lends none.
  EXPECT_EQ(recordOf(game, CharacterName::zozo).lives, lives(7));
  EXPECT_EQ(recordOf(game, CharacterName::viroz).lives, lives(8));
  EXPECT_EQ(game.state.currentCharacterName, CharacterName::zozo);
}

TEST(Lives, DyingAloneRestartsInTheRoomBuiltAfreshWithoutWhatWasCollected) {
  LivesEvents events;
  TestGame game(zozoAmongThings(), {}, &events);
  const std::shared_ptr<world::LiveRoom> before = game.state.characterRooms.at(CharacterName::zozo);
  const world::Xyz dalekStart = world::boxPosition(game.item("dalek").box());
  shift(game, CharacterName::zozo, "zozo", {40, 4, 0});
  shift(game, CharacterName::zozo, "dalek", {4, 40, 0});
  // The lever is set to right here; the rebuild is expected to bring it back to left.
  std::get<world::SwitchPayload>(game.item("lever").payload).setting = world::SwitchSetting::right;
  // Removing the item acts out the pickup being taken, and the collected set is what keeps it out
  // of the rebuilt room.
  world::removeItemFromRoom(game.room(), "life");
  game.state.pickupsCollected["start"].insert("life");

  dieAndLetGo(game, CharacterName::zozo);

  // A different room object shows the room was built afresh, which is also why the monster returns
  // to its start.
  EXPECT_NE(game.state.characterRooms.at(CharacterName::zozo), before);
  EXPECT_EQ(positionOf(game, CharacterName::zozo), entryPositionOf(game, CharacterName::zozo));
  EXPECT_EQ(world::boxPosition(game.item("dalek").box()), dalekStart);
  EXPECT_EQ(std::get<world::SwitchPayload>(game.item("lever").payload).setting, world::SwitchSetting::left);
  EXPECT_EQ(game.room().find("life"), world::kNoItem) << "a collected pickup stays collected";
  EXPECT_EQ(game.room().find("roomEntrySound"), world::kNoItem) << "a restart plays no tune";
  EXPECT_EQ(recordOf(game, CharacterName::zozo).lives, lives(7));
  EXPECT_EQ(events.allLivesLost, 0);
}

TEST(Lives, TheGraceAfterADeathCountsFromTheLossNotFromTheContact) {
  LivesEvents events;
  TestGame game(zozoAmongThings(), {}, &events);
  world::LiveRoom& room = game.room();
  // startDying is called directly so that the death can be held under the death menu below.
  ASSERT_TRUE(startDying(game.state, room, room.find("zozo"), &events));
  const double contactAt = recordOf(game, CharacterName::zozo).gameTime;
  // The world slows under the death menu: the death takes its time before the life goes.
  for (int frame = 0; frame < 30; ++frame) game.frame(kFrameMs, TopMenu::death);
  // One frame without the death menu lets the life go, and the loss is recorded.
  game.frame(kFrameMs);
  ASSERT_EQ(events.losses.size(), 1U);

  world::PlayableRecord& record = recordOf(game, CharacterName::zozo);
  const double lostAt = record.lastDiedAt;
  // The loss time lies more than 20 ms after the contact, so the grace is timed from the loss.
  EXPECT_GT(lostAt, contactAt + 20);
  EXPECT_LE(lostAt, record.gameTime);

  // The current room is fetched again on each attempt rather than reusing the earlier reference.
  const auto tryToDie = [&] {
    world::LiveRoom& now = game.room();
    return startDying(game.state, now, now.find("zozo"), &events);
  };
  // Every frame until one frame short of 1500 ms after the loss, a new death must be refused.
  while (recordOf(game, CharacterName::zozo).gameTime + kFrameMs < lostAt + 1500) {
    ASSERT_FALSE(tryToDie()) << "at " << recordOf(game, CharacterName::zozo).gameTime - lostAt << " ms";
    game.frame(kFrameMs);
  }
  // Two more frames carry the clock past 1500 ms after the loss, after which dying is allowed
  // again.
  game.run(2 * kFrameMs);
  EXPECT_TRUE(tryToDie());
}

TEST(Lives, ACarriedItemStaysWhereTheCarrierDied) {
  LivesEvents events;
  TestGame game(bothAmongThings(), playingAs(CharacterName::viroz), &events);
  // The viroz record is named bag; giving it hasBag and a carried crate sets up the drop.
  world::VirozRecord& bag = *characterPayload(characterItem(game, CharacterName::viroz)).viroz;
  bag.hasBag = true;
  bag.carrying.emplace(world::itemFromJsonConfig("crate", world::ItemType::portableBlock, {{"style", "drum"}}, {}));
  shift(game, CharacterName::viroz, "viroz", {40, 4, 0});

  dieAndLetGo(game, CharacterName::viroz);

  const world::ItemHandle crate = game.room().find("crate");
  ASSERT_NE(crate, world::kNoItem);
  // The crate is left at the spot where viroz died, (40, 4), not at her entry point.
  EXPECT_DOUBLE_EQ(game.room().item(crate).box().x, 40);
  EXPECT_DOUBLE_EQ(game.room().item(crate).box().y, 4);
  EXPECT_FALSE(characterPayload(characterItem(game, CharacterName::viroz)).viroz->carrying.has_value());
}

// zozo came in by teleport and is still fading in when it dies: the fade starts over by the
// clock of the room it restarts in.
TEST(Lives, ARestartMidTeleportRestartsTheFadeByTheNewRoomsClock) {
  // The test runs twice: alone, where the room is rebuilt, and beside viroz, where the shared room
  // is kept.
  for (const bool beside : {false, true}) {
    LivesEvents events;
    TestGame game(beside ? bothAmongThings() : zozoAmongThings(), {}, &events);
    game.run(500);
    // The fade-in is started at the room's current time after 500 ms, and 300 ms more pass before
    // the death, so zozo is still mid-fade.
    game.state.entryState.at(CharacterName::zozo).teleporting =
        world::Teleporting{world::TeleportPhase::in, game.room().id, game.room().roomTime};
    game.run(300);
    const double roomTimeAtDeath = game.room().roomTime;

    dieAndLetGo(game, CharacterName::zozo);

    const auto& teleporting = characterPayload(characterItem(game, CharacterName::zozo)).teleporting;
    ASSERT_TRUE(teleporting.has_value()) << "beside: " << beside;
    // The restarted fade never begins later than the clock of the room zozo now stands in.
    EXPECT_LE(teleporting->startRoomTime, characterRoom(game, CharacterName::zozo).roomTime) << "beside: " << beside;
    if (beside) {
      // The shared room's clock keeps running through the death, so the new fade starts after the
      // time of death.
      EXPECT_GT(teleporting->startRoomTime, roomTimeAtDeath) << "the shared room's clock runs on";
    }
  }
}

// campaign builds the game, falling names the character dropped, and sameRoom says whether that
// character's room object is expected to survive.
struct OutOfBoundsCase {
  const char* name;
  world::Campaign (*campaign)();
  CharacterName falling;
  bool sameRoom;
};

class LivesOutOfBounds : public ::testing::TestWithParam<OutOfBoundsCase> {};

// The character is dropped outside the walls, where no floor holds it, and falls out of the world.
TEST_P(LivesOutOfBounds, FallingOutOfTheWorldRestartsAtTheEntryWithTheSameLives) {
  const OutOfBoundsCase& c = GetParam();
  LivesEvents events;
  TestGame game(c.campaign(), {}, &events);
  const std::shared_ptr<world::LiveRoom> before = game.state.characterRooms.at(c.falling);
  world::LiveRoom& room = *before;
  // The character must stop standing on anything before it is moved, or it would not fall from its
  // new place.
  world::stopStandingOn(room, room.find(world::characterItemId(c.falling)));
  // The spot is outside the walls and 60 below the floor, where nothing holds it up.
  shift(game, c.falling, std::string(world::characterItemId(c.falling)), {-40, -40, -60});

  bool back = false;
  // The loop waits up to 3000 ms for the character to come back, taking a z of 0 or more as back.
  for (double done = 0; done < 3000 && !back; done += kFrameMs) {
    game.frame(kFrameMs);
    back = positionOf(game, c.falling).z >= 0;
  }

  ASSERT_TRUE(back);
  EXPECT_EQ(game.state.characterRooms.at(c.falling) == before, c.sameRoom);
  const world::Xyz entry = entryPositionOf(game, c.falling);
  EXPECT_DOUBLE_EQ(positionOf(game, c.falling).x, entry.x);
  EXPECT_DOUBLE_EQ(positionOf(game, c.falling).y, entry.y);
  // Lives stay at 8, so falling out costs no life.
  EXPECT_EQ(recordOf(game, c.falling).lives, lives(8));
  // lastDiedAt stays kNever, so no grace period begins.
  EXPECT_EQ(recordOf(game, c.falling).lastDiedAt, world::kNever);
  EXPECT_EQ(events.allLivesLost, 0);
  EXPECT_EQ(events.saves, 1);
}

// Alone, zozo returns in a rebuilt room; beside the other character, viroz stays in the shared
// room.
INSTANTIATE_TEST_SUITE_P(
    Lives, LivesOutOfBounds,
    ::testing::Values(OutOfBoundsCase{"alone", &zozoAmongThings, CharacterName::zozo, false},
                      OutOfBoundsCase{"besideTheOther", &bothAmongThings, CharacterName::viroz, true}),
    [](const ::testing::TestParamInfo<OutOfBoundsCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace twinnel::sim
