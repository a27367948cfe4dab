/*
 * Tests how movers choose a target and chase it, with MoverRoom's stepMover for one sub-step
 * without moving and tickMover for a sub-step followed by the move. The cases cover the homing
 * bot's trip wire, which waits for a character to line up and then runs along that line. They also
 * cover the cyberman's axis chase, which closes the smaller gap first and limits how often it
 * turns, and the emperor's analogue chase, scaled by analogueChaseStrength and reversed once every
 * planet is liberated. Watchers that turn without walking and chooseTarget's choice of character
 * complete the set. Speeds come from speedsForMultiplier, so the expected velocities follow any
 * change to that table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mover_fixtures.h"
#include "sim/characters/speed_table.h"
#include "sim/movers/movement_patterns.h"
#include "sim/movers/target_choice.h"
#include "world/geometry/direction_vectors.h"

// Movers that go after the player: the trip wire, the axis chase, the analogue chase and the
// turn-only watchers, and whom they pick to go after.

namespace twinnel::sim {
namespace {

using testing::MoverRoom;
using world::Activation;
using world::ItemType;
using world::MonsterKind;
using world::MonsterMovement;
using world::Xyz;

// Homing bots run on the speed table's multiplier 2, and the standard ground speed is multiplier
// 1.
constexpr double kHomingBotSpeed = speedsForMultiplier(2).ground;
constexpr double kStandardSpeed = speedsForMultiplier(1).ground;

TEST(MoverTripWire, AHomingBotWaitsForACharacterToLineUpThenRunsUntilItHitsSomething) {
  MoverRoom t;
  t.addMonster("bot", MonsterKind::homingBot, MonsterMovement::towardsTrippedOnAxisXy4, Activation::on,
               {100, 100, 0});
  t.addBlock("wall", {200, 0, 0, 16, 300, 24});
  // Zozo is 10 px off the bot's row, too far to trip it, so 20 ticks leave the bot at x 100.
  t.addStandingCharacter("zozo", ItemType::zozo, {150, 110, 0});
  for (int step = 0; step < 20; ++step) t.tickMover("bot");
  EXPECT_EQ(t.box("bot").x, 100);

  t.place("zozo", {150, 107, 0});  // 7 px off the bot's row
  t.tickMover("bot");
  EXPECT_EQ(t.walking("bot"), (Xyz{kHomingBotSpeed, 0, 0}));
  t.place("zozo", {150, 250, 0});  // out of the way again
  for (int step = 0; step < 300; ++step) t.tickMover("bot");
  EXPECT_EQ(t.walking("bot"), Xyz{});
  // The bot keeps running after zozo steps out of the line, and only stops, with zero walking
  // velocity, when it reaches the wall at x 200.
  EXPECT_NEAR(t.box("bot").x, 188, 0.01);
}

struct TripCase {
  Xyz character;
  Xyz expected;
};

class MoverTripWireDirection : public ::testing::TestWithParam<TripCase> {};

TEST_P(MoverTripWireDirection, RunsAlongTheRowOrColumnTheCharacterIsOn) {
  MoverRoom t;
  t.addMonster("bot", MonsterKind::homingBot, MonsterMovement::towardsTrippedOnAxisXy4, Activation::on,
               {100, 100, 0});
  t.addCharacter("viroz", ItemType::viroz, GetParam().character);
  const Xyz facing = t.monster("bot").facing;
  t.stepMover("bot");
  EXPECT_EQ(t.walking("bot"), GetParam().expected);
  // Tripping sets the walking velocity but leaves facing as it was.
  EXPECT_EQ(t.monster("bot").facing, facing);
}

INSTANTIATE_TEST_SUITE_P(Lines, MoverTripWireDirection,
                         ::testing::Values(TripCase{{40, 104, 0}, {-kHomingBotSpeed, 0, 0}},
                                           TripCase{{160, 96, 0}, {kHomingBotSpeed, 0, 0}},
                                           TripCase{{107, 20, 0}, {0, -kHomingBotSpeed, 0}},
                                           TripCase{{93, 180, 30}, {0, kHomingBotSpeed, 0}},
                                           TripCase{{108, 108, 0}, {}}));

TEST(MoverAxisChase, ClosesTheSmallerGapFirstAndTurnsAtMostEvery150Ms) {
  MoverRoom t;
  t.addMonster("cyberman", MonsterKind::cyberman, MonsterMovement::towardsOnShortestAxisXy4, Activation::on,
               {100, 100, 0}, world::DirectionXy4::left);
  t.addStandingCharacter("zozo", ItemType::zozo, {160, 110, 0});
  t.stepMover("cyberman");
  // Here the gaps are 60 px in x and 10 in y, so the cyberman closes y first.
  EXPECT_EQ(t.walking("cyberman"), (Xyz{0, kStandardSpeed, 0}));
  EXPECT_EQ(t.monster("cyberman").facing, (Xyz{0, 1, 0}));
  EXPECT_EQ(t.monster("cyberman").timeOfLastDirectionChange, 0);

  t.place("zozo", {160, 103, 0});  // now within 4 px of its row: come straight on
  // The first step ran at room time 0 and each step adds dt, so these 14 steps fall short of 150
  // since the last turn, and the y walk continues.
  for (int step = 0; step < 14; ++step) t.stepMover("cyberman");
  EXPECT_EQ(t.walking("cyberman"), (Xyz{0, kStandardSpeed, 0}));
  // This sixteenth step runs at 15 dt, and only now may it turn to x.
  t.stepMover("cyberman");  // room time 150
  EXPECT_EQ(t.walking("cyberman"), (Xyz{kStandardSpeed, 0, 0}));
  EXPECT_EQ(t.monster("cyberman").timeOfLastDirectionChange, 150);
}

TEST(MoverAxisChase, KeepsWalkingWithNobodyToChase) {
  MoverRoom t;
  t.addMonster("cyberman", MonsterKind::cyberman, MonsterMovement::towardsOnShortestAxisXy4, Activation::on,
               {100, 100, 0}, world::DirectionXy4::left);
  t.setVelocity("cyberman", world::Velocity::walking, {-kStandardSpeed, 0, 0});
  t.stepMover("cyberman");
  // With no character in the room, the last walking velocity is kept.
  EXPECT_EQ(t.walking("cyberman"), (Xyz{-kStandardSpeed, 0, 0}));
}

struct StrengthCase {
  double distance;
  double strength;
};

class MoverAnalogueStrength : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(MoverAnalogueStrength, FadesInFrom2To10AndOutFrom40To48) {
  EXPECT_NEAR(analogueChaseStrength(GetParam().distance), GetParam().strength, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Distances, MoverAnalogueStrength,
                         ::testing::Values(StrengthCase{0, 0}, StrengthCase{1.9, 0}, StrengthCase{2, 0},
                                           StrengthCase{4, 0.15625}, StrengthCase{6, 0.5}, StrengthCase{10, 1},
                                           StrengthCase{25, 1}, StrengthCase{40, 1}, StrengthCase{44, 0.5},
                                           StrengthCase{48, 0},
                                           StrengthCase{90, 0}));

TEST(MoverAnalogueStrength, RisesAndFallsSmoothly) {
  // The strength must grow strictly over 2 to 10 and shrink strictly over 40 to 48 in every
  // quarter-pixel step.
  for (double h = 2; h < 10; h += 0.25) EXPECT_LT(analogueChaseStrength(h), analogueChaseStrength(h + 0.25));
  for (double h = 40; h < 48; h += 0.25) EXPECT_GT(analogueChaseStrength(h), analogueChaseStrength(h + 0.25));
}

class MoverEmperor : public ::testing::Test {
 protected:
  MoverEmperor() {
    t.addMonster("emperor", MonsterKind::emperor, MonsterMovement::towardsAnalogueUnlessPlanetCrowns, Activation::on,
                 {100, 100, 0});
  }
  void placeZozo(const Xyz& at) { t.addStandingCharacter("zozo", ItemType::zozo, at); }

  MoverRoom t;
};

TEST_F(MoverEmperor, ChasesAtFullStrengthFromMiddleDistances) {
  // The offset of 12, 16 makes a direction of 0.6, 0.8 and lies in the full-strength band.
  placeZozo({112, 116, 0});
  t.stepMover("emperor");
  // Full chase speed is the standard ground speed times (1 + √2) / 2.
  const double full = kStandardSpeed * (1 + std::numbers::sqrt2) / 2;
  EXPECT_NEAR(t.walking("emperor").x, full * 0.6, 1e-12);
  EXPECT_NEAR(t.walking("emperor").y, full * 0.8, 1e-12);
  EXPECT_EQ(t.monster("emperor").facing, t.walking("emperor"));
}

TEST_F(MoverEmperor, DoesNotMoveAt48PixelsOrMore) {
  // The gaps here are 30 and 18 px, which sum to 48, while the straight line is only about 35 px.
  placeZozo({130, 118, 0});
  t.stepMover("emperor");
  EXPECT_EQ(t.walking("emperor"), Xyz{});
}

TEST_F(MoverEmperor, ChasesSlowlyNearTheEdgeOfHisReach) {
  // A gap of 44 px gives strength 0.5, matching the table above.
  placeZozo({100, 144, 0});
  t.stepMover("emperor");
  EXPECT_NEAR(t.walking("emperor").y, kStandardSpeed * (1 + std::numbers::sqrt2) / 2 * 0.5, 1e-12);
}

TEST_F(MoverEmperor, StillChasesWithThreeOfTheFourPlanetsLiberated) {
  placeZozo({112, 116, 0});
  t.liberate({world::Planet::egyptus, world::Planet::bookworld, world::Planet::penitentiary});
  t.stepMover("emperor");
  EXPECT_GT(t.walking("emperor").y, 0);
}

// Liberating all four planets reverses the chase: the velocity keeps the same size but points away
// from zozo.
TEST_F(MoverEmperor, FleesOnceTheFourPlanetsAreLiberated) {
  placeZozo({112, 116, 0});
  t.liberate({world::Planet::egyptus, world::Planet::bookworld, world::Planet::penitentiary, world::Planet::safari});
  t.stepMover("emperor");
  const double full = kStandardSpeed * (1 + std::numbers::sqrt2) / 2;
  EXPECT_NEAR(t.walking("emperor").x, -full * 0.6, 1e-12);
  EXPECT_NEAR(t.walking("emperor").y, -full * 0.8, 1e-12);
}

TEST_F(MoverEmperor, StandsStillWithNobodyToChase) {
  // Unlike the cyberman, the emperor with no target sets walking to zero instead of keeping its
  // old velocity.
  t.setVelocity("emperor", world::Velocity::walking, {0.01, 0, 0});
  t.stepMover("emperor");
  EXPECT_EQ(t.walking("emperor"), Xyz{});
}

TEST(MoverTurnToPlayer, FacesTheCharacterAndNeverWalks) {
  MoverRoom t;
  t.addMonster("watcher", MonsterKind::computerBot, MonsterMovement::turnToPlayer, Activation::on, {100, 100, 0},
               world::DirectionXy4::towards);
  t.addStandingCharacter("viroz", ItemType::viroz, {130, 110, 0});
  t.stepMover("watcher");
  // The character is towards +x, which the game calls left.
  EXPECT_EQ(t.monster("watcher").facing, world::unitVectorOf(world::DirectionXy4::left));
  EXPECT_EQ(t.walking("watcher"), Xyz{});
}

struct TargetCase {
  bool withZozo;
  bool withViroz;
  // Used only when withViroz is set.
  Xyz virozAt;
  // Puts zozo into its death action, which removes it from the choice.
  bool zozoDying;
  const char* expected;  // "" for nobody
};

class MoverTargetChoice : public ::testing::TestWithParam<TargetCase> {};

TEST_P(MoverTargetChoice, PicksTheNearerLivingCharacter) {
  MoverRoom t;
  if (GetParam().withZozo) t.addCharacter("zozo", ItemType::zozo, {120, 100, 0});
  if (GetParam().withViroz) t.addCharacter("viroz", ItemType::viroz, GetParam().virozAt);
  if (GetParam().zozoDying) t.character("zozo").action = world::CharacterAction::death;
  const world::ItemHandle target = chooseTarget(t.room, {100, 100, 0});
  EXPECT_EQ(target == world::kNoItem ? std::string() : t.room.item(target).id, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rooms, MoverTargetChoice,
                         ::testing::Values(TargetCase{false, false, {}, false, ""},
                                           TargetCase{true, false, {}, false, "zozo"},
                                           TargetCase{false, true, {300, 300, 0}, false, "viroz"},
                                           TargetCase{true, true, {130, 100, 0}, false, "zozo"},
                                           TargetCase{true, true, {110, 105, 0}, false, "viroz"},
                                           TargetCase{true, true, {80, 100, 0}, false, "viroz"},
                                           TargetCase{true, true, {300, 100, 0}, true, "viroz"},
                                           TargetCase{true, false, {}, true, ""}));

TEST(MoverTargetChoice, TwinnelIsTheTargetUnlessItJustDied) {
  MoverRoom t;
  t.addCharacter("twinnel", ItemType::twinnel, {300, 300, 0});
  EXPECT_EQ(chooseTarget(t.room, {100, 100, 0}), t.handle("twinnel"));
  // Setting lastDiedAt to the current gameTime marks twinnel as having just died.
  t.character("twinnel").zozo->lastDiedAt = t.character("twinnel").zozo->gameTime;
  EXPECT_EQ(chooseTarget(t.room, {100, 100, 0}), world::kNoItem);
}

}  // namespace
}  // namespace twinnel::sim
