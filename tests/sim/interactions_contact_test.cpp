/*
 * Builds one-room games through interactionGame with a RecordedEvents sink, drives zozo or viroz
 * with controls frame by frame, and checks actions, velocities, items left in the room and
 * reported events. walkAhead and fall stop on the frame a life loss is recorded, because a dying
 * character leaves the room at once. Other tests call room operations such as scareHushPuppies or
 * toggleSwitch directly, then run the game to see the outcome.
 */
#include <gtest/gtest.h>

#include <string>

#include "interaction_fixtures.h"
#include "sim/devices/modifications.h"
#include "sim/interactions/hush_puppies.h"

// Characters meeting deadly things, blocks that vanish, belts, switches, joysticks and the edge
// of the world, in a whole game.

namespace twinnel::sim {
namespace {

using testing::inRoom;
using testing::interactionGame;
using testing::RecordedEvents;
using testing::TestGame;
using world::CharacterAction;
using world::CharacterPayload;
using world::testing::describedItem;

using testing::kFrameMs;
// An active dalek used wherever zozo must walk into something deadly one block ahead.
const nlohmann::json kStillMonster = {{"which", "dalek"}, {"movement", "turn-to-player"}, {"activated", "on"}};

CharacterPayload& characterOf(TestGame& game, const std::string& id) {
  return std::get<CharacterPayload>(game.item(id).payload);
}

// zozo walks along x into whatever stands one block ahead, until it starts dying or the time is
// up: with no death menu open, a dying character leaves the room at once.
void walkAhead(TestGame& game, double ms, const RecordedEvents& events) {
  // Walking is cleared before returning, so later frames do not keep zozo moving.
  game.controls.walk = {1, 0, 0};
  // The loss check sits in the loop condition, so no frame runs after the one that reported the
  // death.
  for (double done = 0; done < ms && events.losses.empty(); done += kFrameMs) game.frame(kFrameMs);
  game.controls.walk = {};
}

// Where zozo starts when it is to fall onto what stands in its block.
constexpr world::Xyz kAbove{1, 1, 2.5};

// zozo falls until it has landed and stood a while, unless it dies first.
void fall(TestGame& game, const RecordedEvents& events) {
  // 2500 ms covers the fall from 2.5 blocks up plus some time standing; the loop ends early on a
  // death.
  for (double done = 0; done < 2500 && events.losses.empty(); done += kFrameMs) game.frame(kFrameMs);
}

struct DeadlyCase {
  const char* name;
  const char* type;
  nlohmann::json config;
  bool kills;
};

class DeadlyContact : public ::testing::TestWithParam<DeadlyCase> {};

TEST_P(DeadlyContact, KillsOnlyWhatIsDeadlyNow) {
  RecordedEvents events;
  TestGame game = interactionGame("zozo", {{"thing", describedItem(GetParam().type, 2, 1, 0, GetParam().config)}}, events);
  walkAhead(game, 600, events);
  // zozo starts at block 1,1 with the thing at 2,1, directly ahead along x. A kill takes one of
  // zozo's lives, leaving 8, and gives zozo an expiry time.
  const bool dying = characterOf(game, "zozo").action == CharacterAction::death;
  EXPECT_EQ(dying, GetParam().kills);
  EXPECT_EQ(events.losses.size(), GetParam().kills ? 1U : 0U);
  if (GetParam().kills) {
    EXPECT_EQ(events.losses[0].zozoLives.value, 8);
    EXPECT_EQ(events.losses[0].virozLives.value, 0) << "viroz is not in play";
    EXPECT_TRUE(game.item("zozo").state.expires.has_value());
  }
}

// Spikes walked into from the side do not kill, while StandingOnSpikesKills shows they do when
// landed on.
INSTANTIATE_TEST_SUITE_P(
    Interactions, DeadlyContact,
    ::testing::Values(DeadlyCase{"activeMonster", "monster", kStillMonster, true},
                      DeadlyCase{"inactiveMonster", "monster",
                                 {{"which", "dalek"}, {"movement", "turn-to-player"}, {"activated", "off"}}, false},
                      DeadlyCase{"volcano", "deadlyBlock", {{"style", "volcano"}}, true},
                      DeadlyCase{"spikesFromTheSide", "spikes", nlohmann::json::object(), false}),
    [](const ::testing::TestParamInfo<DeadlyCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Interactions, AShieldedOrRecentlyDeadCharacterSurvivesDeadlyContact) {
  for (const bool shielded : {true, false}) {
    RecordedEvents events;
    TestGame game = interactionGame("zozo", {{"thing", describedItem("monster", 2, 1, 0, kStillMonster)}}, events);
    world::ZozoRecord& record = *characterOf(game, "zozo").zozo;
    // gameTime 5000 with the shield or the last death at 4900 puts that event 100 ms in the past,
    // and zozo survives in both cases.
    record.gameTime = 5000;
    (shielded ? record.shieldCollectedAt : record.lastDiedAt) = 4900;
    walkAhead(game, 600, events);
    EXPECT_NE(characterOf(game, "zozo").action, CharacterAction::death) << (shielded ? "shielded" : "recently dead");
    EXPECT_TRUE(events.losses.empty());
  }
}

TEST(Interactions, StandingOnSpikesKills) {
  RecordedEvents events;
  TestGame game =
      interactionGame("zozo", {{"spikes", describedItem("spikes", 1, 1, 0, nlohmann::json::object())}}, events, kAbove);
  fall(game, events);
  EXPECT_EQ(characterOf(game, "zozo").action, CharacterAction::death);
}

TEST(Interactions, ABlockThatVanishesWhenStoodOnStillLaunchesAJumpPressedOnLanding) {
  RecordedEvents events;
  TestGame game = interactionGame(
      "zozo", {{"step", describedItem("block", 1, 1, 0, {{"style", "organic"}, {"disappearing", {{"on", "stand"}}}})}},
      events, kAbove);
  // Jump is held throughout, so it is already pressed at the moment zozo lands on the block.
  game.controls.set(PlayAction::jump, Press::hold);
  // The loop stops as soon as the block leaves the room, giving up after 150 frames.
  for (int frame = 0; frame < 150 && inRoom(game, "step"); ++frame) game.frame(kFrameMs);
  ASSERT_FALSE(inRoom(game, "step"));
  // The vanished block leaves bubbles named after its id and block offset.
  EXPECT_NE(game.room().find("bubbles/step/0,0,0"), world::kNoItem);
  // An upward gravity velocity shows the jump started even though the block zozo stood on was
  // removed.
  EXPECT_GT(game.item("zozo").state.vels.get(world::Velocity::gravity).z, 0) << "the jump left from the block";
}

TEST(Interactions, HushPuppiesVanishWhenZozoArrivesLeavingBubblesInEveryBlock) {
  RecordedEvents events;
  TestGame game = interactionGame("zozo",
                                  {{"pup1", describedItem("hushPuppy", 2, 2, 0, nlohmann::json::object())},
                                   {"pups", describedItem("hushPuppy", 2, 3, 0, {{"times", {{"x", 2}}}})}},
                                  events);
  // Called directly, so the puppies vanish without any character movement being simulated.
  scareHushPuppies(game.room());
  EXPECT_FALSE(inRoom(game, "pup1"));
  EXPECT_FALSE(inRoom(game, "pups"));
  for (const char* id : {"bubbles/pup1/0,0,0", "bubbles/pups/0,0,0", "bubbles/pups/1,0,0"}) {
    const world::ItemHandle bubbles = game.room().find(id);
    ASSERT_NE(bubbles, world::kNoItem) << id;
    // Life is measured from the current room time; each bubble must expire between 540 and 900 ms
    // from now.
    const double life = *game.room().item(bubbles).state.expires - game.room().roomTime;
    EXPECT_GE(life, 540) << id;
    EXPECT_LE(life, 900) << id;
  }
  // A two-block item leaves one bubble per block, with the bubbles' x 16 apart.
  EXPECT_EQ(game.item("bubbles/pups/1,0,0").box().x - game.item("bubbles/pups/0,0,0").box().x, 16);
  game.run(1000);
  EXPECT_FALSE(inRoom(game, "bubbles/pups/0,0,0"));
}

// A block above the middle of a four-block belt along x.
constexpr world::Xyz kOnTheBelt{1.5, 1, 1};

struct BeltCase {
  const char* name;
  const char* character;
  bool walksAgainst;
  nlohmann::json extraConfig;
  double expectedPace;
};

class ConveyorBelt : public ::testing::TestWithParam<BeltCase> {};

TEST_P(ConveyorBelt, CarriesItsRider) {
  RecordedEvents events;
  // Four blocks along x from block 0,1, so the rider at x 1.5 stands over the middle.
  nlohmann::json config = {{"direction", "right"}, {"times", {{"x", 4}}}};
  config.update(GetParam().extraConfig);
  nlohmann::json items = {{"belt", describedItem("conveyor", 0, 1, 0, config)}};
  TestGame game = interactionGame(GetParam().character, items, events, kOnTheBelt);
  if (GetParam().walksAgainst) game.controls.walk = {1, 0, 0};
  game.run(600);
  const world::Xyz& carried = game.item(GetParam().character).state.vels.get(world::Velocity::movingFloor);
  EXPECT_NEAR(carried.x, -GetParam().expectedPace, 1e-12);
  EXPECT_EQ(carried.y, 0);
  // Only viroz walking against a belt that carries it at 0.05 is checked for headway. It must stay
  // within 1 of where it was over 200 ms.
  if (GetParam().walksAgainst && GetParam().expectedPace == 0.05) {
    const double before = game.item(GetParam().character).box().x;
    game.run(200);
    EXPECT_NEAR(game.item(GetParam().character).box().x, before, 1) << "no headway";
  }
}

// Direction right shows up as a negative x in movingFloor, hence the negated pace. viroz is
// carried at 0.05 whether the speed is 1 or 2; zozo at 0.025 at speed 1 and 0.05 at speed 2.
INSTANTIATE_TEST_SUITE_P(
    Interactions, ConveyorBelt,
    ::testing::Values(BeltCase{"standingZozo", "zozo", false, nlohmann::json::object(), 0.025},
                      BeltCase{"virozRunningAgainst", "viroz", true, nlohmann::json::object(), 0.05},
                      BeltCase{"zozoWalkingAgainst", "zozo", true, nlohmann::json::object(), 0.025},
                      BeltCase{"doubleSpeed", "zozo", false, {{"speed", 2}}, 0.05},
                      BeltCase{"virozAgainstAFastBelt", "viroz", true, {{"speed", 2}}, 0.05}),
    [](const ::testing::TestParamInfo<BeltCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Interactions, ASwitchedOffConveyorCarriesNothing) {
  RecordedEvents events;
  nlohmann::json lever = describedItem(
      "switch", 3, 3, 0, {{"modifies", {{{"expectType", "conveyor"}, {"targets", {"belt"}}, {"activates", true}}}}});
  TestGame game = interactionGame(
      "zozo", {{"belt", describedItem("conveyor", 0, 1, 0, {{"direction", "right"}, {"times", {{"x", 4}}}})}, {"lever", lever}},
      events, kOnTheBelt);
  game.run(100);
  EXPECT_NE(game.item("zozo").state.vels.get(world::Velocity::movingFloor).x, 0);
  // Flipped to the right setting, which stops the belt.
  toggleSwitch(game.room(), game.room().find("lever"), nullptr);
  game.run(100);
  EXPECT_EQ(game.item("zozo").state.vels.get(world::Velocity::movingFloor).x, 0);
  // The belt keeps the setting the lever's flip gave it.
  EXPECT_EQ(game.item("belt").state.switchedSetting, std::optional(world::SwitchSetting::right));
}

TEST(Interactions, PushingASwitchContinuouslyTogglesItOnce) {
  RecordedEvents events;
  TestGame game = interactionGame("zozo", {{"lever", describedItem("switch", 2, 1, 0, nlohmann::json::object())}}, events);
  // 1000 ms of pushing is one contact, so the lever toggles once and ends at right.
  walkAhead(game, 1000, events);
  EXPECT_EQ(std::get<world::SwitchPayload>(game.item("lever").payload).setting, world::SwitchSetting::right);
}

TEST(Interactions, PushingAJoystickWalksCharlesThatWay) {
  RecordedEvents events;
  TestGame game = interactionGame("zozo",
                                  {{"stick", describedItem("joystick", 2, 1, 0, nlohmann::json::object())},
                                   {"charles", describedItem("charles", 1, 3, 0, nlohmann::json::object())}},
                                  events);
  // charles starts at block 1,3, off zozo's path along y 1, so only the joystick can move it.
  const double startX = game.item("charles").box().x;
  const double charlesY = game.item("charles").box().y;
  walkAhead(game, 800, events);
  // In 800 ms charles moves more than 4 along +x, the direction zozo pushed, which the stick also
  // records.
  EXPECT_GT(game.item("charles").box().x, startX + 4);
  EXPECT_EQ(game.item("charles").box().y, charlesY) << "pushed along x only";
  const auto& stick = std::get<world::ConfigCopyPayload>(game.item("stick").payload);
  ASSERT_TRUE(stick.lastPushDirection.has_value());
  EXPECT_EQ(stick.lastPushDirection->x, 1);
}

TEST(Interactions, ThingsFallingOutOfTheWorldAreDeleted) {
  RecordedEvents events;
  TestGame game = interactionGame("zozo", {{"ball", describedItem("ball", 1, 1, 0, nlohmann::json::object())}}, events);
  // Placed at x -40, away from the room's floor, so it falls until it leaves the world and is
  // removed within 3 s.
  world::setItemPosition(game.room(), game.room().find("ball"), {-40, 16, 0});
  game.run(3000);
  EXPECT_FALSE(inRoom(game, "ball"));
}

}  // namespace
}  // namespace twinnel::sim
