/*
 * Tests the main loop and the pieces it is built from. It checks how a frame's real time is scaled
 * by game speed, capped and cut into equal physics sub-steps, and how menus and a dying character
 * slow or stop time and camera turns. It checks how a failure while ticking stops the loop and is
 * reported as a chain of causes, and how expired items leave and a dead lone character restarts in
 * a rebuilt room. It also checks which clocks advance, the order items tick in, and the horizontal
 * speed cap. Tests drive TestGame frames or call speedCoefficient, collectTickOrder and clampSpeed
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "loop_fixtures.h"
#include "sim/loop/clamp_speed.h"
#include "sim/loop/tick_order.h"
#include "sim/loop/tick_room.h"
#include "world/error.h"
#include "world/game_fixtures.h"
#include "world/geometry/boxes.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {
namespace {

using testing::TestGame;
using world::CharacterName;
using world::ItemType;
using world::testing::describedItem;
using world::testing::gameRoom;
using world::testing::player;

// zozo alone in one room; the walls the later tests use, such as wallAway and wallLeft, come from
// the gameRoom fixture, not from this list.
world::Campaign zozoAlone() { return world::testing::campaignOf({gameRoom("start", {{"zozo", player("zozo", 1, 1)}})}); }

// elapsedMs of real time at gameSpeed is expected to give simulatedMs of game time in subSteps
// equal steps.
struct FrameCase {
  const char* name;
  double elapsedMs;
  double gameSpeed;
  double simulatedMs;
  int subSteps;
};

class FrameSubSteps : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameSubSteps, SplitTheScaledFrameIntoEqualSteps) {
  TestGame game(zozoAlone());
  const double roomTimeBefore = game.room().roomTime;
  // Calls the loop directly to pass a game speed other than the 1 that TestGame::frame uses.
  const FrameOutcome outcome = game.loop->frame(GetParam().elapsedMs, {GetParam().gameSpeed, TopMenu::none});
  EXPECT_DOUBLE_EQ(outcome.simulatedMs, GetParam().simulatedMs);
  EXPECT_EQ(outcome.subSteps, GetParam().subSteps);
  EXPECT_DOUBLE_EQ(game.room().roomTime - roomTimeBefore, GetParam().simulatedMs);
  EXPECT_LE(outcome.simulatedMs / outcome.subSteps, kMaxPhysicsStepMs);
}

// 25 ms at 1.2 gives 30 ms. The step counts fit sub-steps of at most 1000/110 ms, about 9.09:
// 30/9.09 is 3.3, rounded up to 4, and 200 ms is exactly 22 steps. A frame of exactly that length
// stays one step.
INSTANTIATE_TEST_SUITE_P(MainLoop, FrameSubSteps,
                         ::testing::Values(FrameCase{"aFrameAtDefaultSpeed", 25, 1.2, 30, 4},
                                           // Capped at 100 ms of real time, then doubled.
                                           FrameCase{"aLongFrameAtDoubleSpeed", 250, 2, 200, 22},
                                           FrameCase{"aTinyFrame", 1, 1, 1, 1},
                                           FrameCase{"exactlyOneStep", 1000.0 / 110, 1, 1000.0 / 110, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MainLoop, AMenuStopsTimeAndTheCameraTurn) {
  TestGame game(zozoAlone());
  // The turn starts with progress 0.5, and under a menu other than none no game time passes to
  // move it.
  game.state.cameraTransition = world::CameraTransition{{1, 0}, 1.5, 0.5, 300, 0};
  const FrameOutcome outcome = game.frame(20, TopMenu::other);
  EXPECT_EQ(outcome.simulatedMs, 0);
  EXPECT_EQ(outcome.subSteps, 0);
  EXPECT_EQ(game.room().roomTime, 0);
  EXPECT_EQ(game.state.cameraTransition->progress, 0.5);
}

TEST(MainLoop, ACameraTurnAdvancesWithGameTimeAndEnds) {
  TestGame game(zozoAlone());
  game.state.cameraTransition = world::CameraTransition{{1, 0}, 1.5, 0.5, 300, 0};
  // 60 ms moves progress from 0.5 to 0.7, fitting 60/300; 90 ms more brings it to 1, and the turn
  // is removed.
  game.frame(60);
  ASSERT_TRUE(game.state.cameraTransition);
  EXPECT_DOUBLE_EQ(game.state.cameraTransition->progress, 0.7);
  game.frame(90);
  EXPECT_FALSE(game.state.cameraTransition);
}

TEST(MainLoop, NeedsARoomToStartIn) {
  world::GameState empty;
  testing::ScriptedControls controls;
  try {
    // Constructing the loop fails, before any frame is run, when the state has no room to start
    // in.
    MainLoop loop(empty, controls);
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "main loop with no starting room");
  }
}

// Throws from every touch, so the first touch the simulation reports becomes a loop failure.
class FailingTouches : public TouchHandler {
 public:
  void handleTouch(const Touch&) override { throw std::runtime_error("touch went wrong"); }
};

TEST(MainLoop, AFailureStopsTheLoopAndNamesTheItem) {
  world::Campaign campaign = world::testing::campaignOf({gameRoom(
      "start", {{"zozo", player("zozo", 1, 1)}, {"block", describedItem("portableBlock", 2, 2, 0.5, {{"style", "cube"}})}})});
  TestGame game(campaign);
  FailingTouches touches;
  game.loop->simulation().touches = &touches;
  game.run(400);  // long enough to fall the 6 pixels onto the floor
  ASSERT_TRUE(game.loop->failure());
  // Each line of the chain wraps the one below it: the loop tick, then the item being ticked (the
  // block), then the handler's own message.
  EXPECT_EQ(renderErrorChain(*game.loop->failure()),
            "Error caught in main loop tick\ncaused by: error caught while ticking item \"block\"\n"
            "caused by: touch went wrong");
  const double stoppedAt = game.room().roomTime;
  EXPECT_EQ(game.frame(20).subSteps, 0);
  EXPECT_EQ(game.room().roomTime, stoppedAt) << "a failed loop simulates no more";
}

TEST(MainLoop, ExpiredItemsLeaveAndADeadCharacterLosesALife) {
  TestGame game(zozoAlone());
  // Expiry is compared with room time: after an 8 ms frame, 5 has passed and 50 has not.
  game.item("wallAway").state.expires = 5;
  game.item("wallLeft").state.expires = 50;
  game.frame(8);
  EXPECT_EQ(game.room().find("wallAway"), world::kNoItem);
  EXPECT_NE(game.room().find("wallLeft"), world::kNoItem);

  const std::shared_ptr<world::LiveRoom> before = game.state.characterRooms.at(CharacterName::zozo);
  const world::Xyz entry = world::boxPosition(game.state.entryState.at(CharacterName::zozo).box);
  world::setItemPosition(game.room(), game.room().find("zozo"), {40, 4, 0});
  // Expiring 5 ms from now makes zozo die during the next 8 ms frame.
  game.item("zozo").state.expires = game.room().roomTime + 5;
  game.frame(8);

  ASSERT_NE(game.state.characterRooms.at(CharacterName::zozo), before) << "alone, it restarts in a rebuilt room";
  const world::LiveItem& zozo = game.item("zozo");
  const auto& character = std::get<world::CharacterPayload>(zozo.payload);
  EXPECT_EQ(character.zozo->lives, (world::Count{7, false}));
  // lastDiedAt equal to the character's own gameTime shows that the loss was stamped at the
  // restart.
  EXPECT_EQ(character.zozo->lastDiedAt, character.zozo->gameTime);
  EXPECT_FALSE(zozo.state.expires.has_value());
  EXPECT_EQ(world::boxPosition(zozo.box()), entry);
  EXPECT_NE(game.room().find("wallAway"), world::kNoItem) << "the rebuilt room has all its walls";
}

TEST(MainLoop, CharacterClocksRunWhileTheyShareTheCurrentRoom) {
  TestGame apart(world::testing::twoRoomCampaign());
  apart.frame(20);
  // Reads the clock from whichever half's record the character payload carries.
  const auto clockOf = [](world::LiveRoom& room, const char* id) {
    const auto& character = std::get<world::CharacterPayload>(room.item(room.find(id)).payload);
    return character.zozo ? character.zozo->gameTime : character.viroz->gameTime;
  };
  EXPECT_DOUBLE_EQ(clockOf(apart.room(), "zozo"), 20);
  // viroz, in a room that is not being played, keeps its clock at 0 while the game clock reaches
  // 20.
  EXPECT_DOUBLE_EQ(clockOf(*apart.state.characterRooms.at(CharacterName::viroz), "viroz"), 0);
  EXPECT_DOUBLE_EQ(apart.state.gameTime, 20);

  TestGame together(world::testing::sharedRoomCampaign());
  together.frame(20);
  EXPECT_DOUBLE_EQ(clockOf(together.room(), "zozo"), 20);
  EXPECT_DOUBLE_EQ(clockOf(together.room(), "viroz"), 20);
}

struct CoefficientCase {
  const char* name;
  TopMenu menu;
  double expiresIn;  // the dying character's remaining time; negative: nobody is dying
  double coefficient;
};

class SpeedCoefficient : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(SpeedCoefficient, FollowsTheMenuAndTheDying) {
  TestGame game(zozoAlone());
  world::LiveItem& zozo = game.item("zozo");
  if (GetParam().expiresIn >= 0) {
    // Marks zozo as dying, with expiresIn ms of its death left.
    std::get<world::CharacterPayload>(zozo.payload).action = world::CharacterAction::death;
    zozo.state.expires = game.room().roomTime + GetParam().expiresIn;
  }
  EXPECT_NEAR(speedCoefficient(game.state, GetParam().menu, 1.5), GetParam().coefficient, 1e-12);
}

// At speed 1.5, play runs unslowed. During a death the factor is 0.2 with 720 ms left and half
// that with 360 left, so it shrinks with the time left, and with 72 left it is already 0. The
// death menu with nobody dying stops time, as does any other menu.
INSTANTIATE_TEST_SUITE_P(
    MainLoop, SpeedCoefficient,
    ::testing::Values(CoefficientCase{"playing", TopMenu::none, -1, 1.5},
                      CoefficientCase{"dyingJustBegun", TopMenu::death, 720, 1.5 * 0.2},
                      CoefficientCase{"dyingHalfWay", TopMenu::death, 360, 1.5 * 0.2 * 0.5},
                      CoefficientCase{"dyingNineTenthsDone", TopMenu::death, 72, 0},
                      CoefficientCase{"deathMenuWithNobodyDying", TopMenu::death, -1, 0},
                      CoefficientCase{"paused", TopMenu::other, -1, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MainLoop, ClosingTheDeathMenuLetsTheDyingCharacterGo) {
  TestGame game(zozoAlone());
  world::LiveItem& zozo = game.item("zozo");
  std::get<world::CharacterPayload>(zozo.payload).action = world::CharacterAction::death;
  zozo.state.expires = 500;
  // With no menu, the query cuts the death short: speedCoefficient sets the dying character's
  // expiry to the current room time.
  EXPECT_EQ(speedCoefficient(game.state, TopMenu::none, 1), 1);
  EXPECT_EQ(zozo.state.expires, game.room().roomTime);
  // One 1 ms frame is enough for the removal and the restart.
  game.frame(1);
  EXPECT_EQ(std::get<world::CharacterPayload>(game.item("zozo").payload).zozo->lives, (world::Count{7, false}))
      << "removed on the next sub-step and restarted a life the poorer";
}

// Items go in scrambled, and the expected order keeps insertion order within each group: viroz
// before zozo, ball then twinnel then spring, wall then block. The lift comes first and the
// monster after both characters.
TEST(TickOrder, LiftsThenPlayablesThenMonstersThenTheRestThenArchitecture) {
  world::LiveRoom room;
  for (const auto& [id, type] : std::vector<std::pair<std::string, ItemType>>{{"wall", ItemType::wall},
                                                                            {"ball", ItemType::ball},
                                                                            {"dalek", ItemType::monster},
                                                                            {"viroz", ItemType::viroz},
                                                                            {"twinnel", ItemType::twinnel},
                                                                            {"lift", ItemType::lift},
                                                                            {"zozo", ItemType::zozo},
                                                                            {"block", ItemType::block},
                                                                            {"spring", ItemType::spring}}) {
    world::LiveItem item;
    item.id = id;
    item.type = type;
    world::addItemToRoom(room, std::move(item));
  }
  std::vector<world::ItemRef> order;
  collectTickOrder(room, order);
  std::vector<std::string> ids;
  // collectTickOrder yields refs, which are turned back into handles to read each id.
  for (const world::ItemRef ref : order) ids.push_back(room.item(room.handleOf(ref)).id);
  EXPECT_EQ(ids, (std::vector<std::string>{"lift", "viroz", "zozo", "dalek", "ball", "twinnel", "spring", "wall",
                                           "block"}));
}

struct ClampCase {
  const char* name;
  ItemType type;
  world::Xyz displacement;
  world::Xyz clamped;
};

class ClampSpeed : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampSpeed, CapsHorizontalSpeedAtOneAndAHalfGroundSpeeds) {
  world::LiveItem item;
  item.type = GetParam().type;
  world::Xyz displacement = GetParam().displacement;
  // The last argument is the step in ms; the cap is 1.5 × ground speed × step, applied to x and y
  // together while z is left alone. For example, the diagonal (0.6, 0.8) has length 1 and is
  // scaled to 0.45, giving (0.27, 0.36).
  clampSpeed(item, displacement, 10);
  EXPECT_NEAR(displacement.x, GetParam().clamped.x, 1e-12);
  EXPECT_NEAR(displacement.y, GetParam().clamped.y, 1e-12);
  EXPECT_EQ(displacement.z, GetParam().clamped.z);
}

INSTANTIATE_TEST_SUITE_P(
    MainLoop, ClampSpeed,
    // zozo's ground speed is 0.03 px/ms: at most 0.45 px in 10 ms.
    ::testing::Values(ClampCase{"withinTheLimit", ItemType::zozo, {0.3, 0, -1}, {0.3, 0, -1}},
                      ClampCase{"tooFastAlongX", ItemType::zozo, {0.9, 0, -1}, {0.45, 0, -1}},
                      ClampCase{"tooFastDiagonally", ItemType::zozo, {0.6, 0.8, 0}, {0.27, 0.36, 0}},
                      ClampCase{"twinnelHasNoLimit", ItemType::twinnel, {5, 0, 0}, {5, 0, 0}},
                      ClampCase{"blocksHaveNoLimit", ItemType::portableBlock, {5, 0, 0}, {5, 0, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace twinnel::sim
