/*
 * Exercises gravityMechanic on CharacterRoom fixtures: one step of acceleration, terminal speed
 * for each type, stopping on a support, following a sinking lift, and leaving non-free items
 * alone. Each test builds a context, calls the mechanic and reads the gravity component of its
 * result. Multi-step tests fold each result back with apply before the next call.
 */
#include <string>

#include <gtest/gtest.h>

#include "character_fixtures.h"
#include "sim/characters/gravity.h"

namespace twinnel::sim {
namespace {

using testing::CharacterRoom;
using world::ItemType;
using world::Velocity;

TEST(CharacterGravityTest, AnItemInTheAirAcceleratesDownwards) {
  CharacterRoom t;
  t.addCharacter("zozo", ItemType::zozo, {0, 0, 50});
  t.setVelocity("zozo", Velocity::gravity, {0, 0, -0.01});
  MechanicsContext context = t.context();

  const MechanicsResult result = gravityMechanic(context, t.handle("zozo"));

  EXPECT_EQ(result.movementType, MovementType::vel);
  // One step adds -0.0002 times dt to the downward speed.
  EXPECT_DOUBLE_EQ(result.vels.get(Velocity::gravity).z, -0.01 - 0.0002 * t.dt);
}

struct TerminalCase {
  ItemType type;
  double terminal;
};

class CharacterTerminalFallTest : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(CharacterTerminalFallTest, FallsNoFasterThanItsTypesTerminalSpeed) {
  CharacterRoom t;
  t.add("thing", GetParam().type, {0, 0, 50, 12, 12, 12});
  // Starts 0.0001 short of terminal, so one plain step would overshoot; after three steps the
  // speed must sit exactly at the cap.
  t.setVelocity("thing", Velocity::gravity, {0, 0, -GetParam().terminal + 0.0001});
  MechanicsContext context = t.context();

  for (int step = 0; step < 3; ++step) t.apply("thing", gravityMechanic(context, t.handle("thing")));

  EXPECT_DOUBLE_EQ(t.velocity("thing", Velocity::gravity).z, -GetParam().terminal);
  EXPECT_DOUBLE_EQ(terminalFallSpeed(GetParam().type), GetParam().terminal);
}

// Characters zozo and twinnel share the slower 0.024 cap; viroz, pushable blocks and monsters fall
// at up to 0.072.
INSTANTIATE_TEST_SUITE_P(Types, CharacterTerminalFallTest,
                         ::testing::Values(TerminalCase{ItemType::zozo, 0.024}, TerminalCase{ItemType::twinnel, 0.024},
                                           TerminalCase{ItemType::viroz, 0.072},
                                           TerminalCase{ItemType::pushableBlock, 0.072},
                                           TerminalCase{ItemType::monster, 0.072}),
                         [](const auto& testCase) { return std::string(world::nameOf(testCase.param.type)); });

// From rest, 11 steps reach -0.022 and the 12th reaches -0.024, which is zozo's terminal. That is
// 0.002 per step, consistent with 0.0002 times a 10 ms dt, so 12 steps make 120 ms.
TEST(CharacterGravityTest, ReachesZozosTerminalSpeedAfter120Ms) {
  CharacterRoom t;
  t.addCharacter("zozo", ItemType::zozo, {0, 0, 50});
  MechanicsContext context = t.context();
  for (int step = 0; step < 11; ++step) t.apply("zozo", gravityMechanic(context, t.handle("zozo")));
  EXPECT_NEAR(t.velocity("zozo", Velocity::gravity).z, -0.022, 1e-12);
  t.apply("zozo", gravityMechanic(context, t.handle("zozo")));
  EXPECT_NEAR(t.velocity("zozo", Velocity::gravity).z, -0.024, 1e-12);
}

TEST(CharacterGravityTest, AnItemStandingOnSomethingStopsFalling) {
  CharacterRoom t;
  t.add("floor", ItemType::floor, {0, 0, 0, 32, 32, 12});
  t.addCharacter("zozo", ItemType::zozo, {0, 0, 12});
  // Settling records what the character stands on before the downward speed is set.
  t.settle();
  t.setVelocity("zozo", Velocity::gravity, {0, 0, -0.02});
  MechanicsContext context = t.context();

  const MechanicsResult result = gravityMechanic(context, t.handle("zozo"));

  // A standing item's gravity is zeroed even though it was moving down at -0.02.
  EXPECT_EQ(result.vels.get(Velocity::gravity), world::kZeroXyz);
}

struct LiftCase {
  const char* name;
  double liftZ;
  double expectedGravityZ;
};

class CharacterGravityOnLiftTest : public ::testing::TestWithParam<LiftCase> {};

TEST_P(CharacterGravityOnLiftTest, FollowsOnlyASinkingLiftDown) {
  CharacterRoom t;
  t.add("lift", ItemType::lift, {0, 0, 0, 16, 16, 12});
  t.addCharacter("viroz", ItemType::viroz, {0, 0, 12});
  t.settle();
  // The lift's own velocity is set after settling, so the viroz already counts as standing on it.
  t.setVelocity("lift", Velocity::lift, {0, 0, GetParam().liftZ});
  t.setVelocity("viroz", Velocity::gravity, {0, 0, -0.01});
  MechanicsContext context = t.context();

  const MechanicsResult result = gravityMechanic(context, t.handle("viroz"));

  EXPECT_DOUBLE_EQ(result.vels.get(Velocity::gravity).z, GetParam().expectedGravityZ);
}

// On a sinking lift the viroz keeps accelerating from -0.01 by one step to -0.012, well inside its
// 0.072 cap. On a rising or still lift its gravity is zeroed as on solid ground.
INSTANTIATE_TEST_SUITE_P(Lifts, CharacterGravityOnLiftTest,
                         ::testing::Values(LiftCase{"sinking", -0.03, -0.012}, LiftCase{"rising", 0.03, 0},
                                           LiftCase{"still", 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The lift sinks at 0.05, faster than zozo's 0.024 cap, yet the character's gravity stays at the
// cap.
TEST(CharacterGravityTest, OnASinkingLiftStillNoFasterThanTerminal) {
  CharacterRoom t;
  t.add("lift", ItemType::lift, {0, 0, 0, 16, 16, 12});
  t.addCharacter("zozo", ItemType::zozo, {0, 0, 12});
  t.settle();
  t.setVelocity("lift", Velocity::lift, {0, 0, -0.05});
  t.setVelocity("zozo", Velocity::gravity, {0, 0, -0.024});
  MechanicsContext context = t.context();

  EXPECT_DOUBLE_EQ(gravityMechanic(context, t.handle("zozo")).vels.get(Velocity::gravity).z, -0.024);
}

TEST(CharacterGravityTest, LeavesItemsThatAreNotFreeAlone) {
  CharacterRoom t;
  t.add("block", ItemType::block, {0, 0, 50, 16, 16, 12});
  MechanicsContext context = t.context();
  // A plain block in the air gets a steady result, so no velocity is returned for it.
  EXPECT_EQ(gravityMechanic(context, t.handle("block")).movementType, MovementType::steady);
}

}  // namespace
}  // namespace twinnel::sim
