/*
 * Tests when moverMechanic switches movers on, using MoverRoom's stepMover, which runs one
 * sub-step of the mechanic and advances room time without moving the item. Cases cover activation
 * when the player comes near, activation when a character stands on a platform, errors thrown for
 * enum values with no name, and doughnut hits, which stop most monsters for good. Tests read the
 * monster and platform payloads to check the activated and everActivated flags and the walking
 * velocity.
 */
#include <gtest/gtest.h>

#include "mover_fixtures.h"
#include "world/error.h"

// When movers switch on by themselves, and what stops them for good.

namespace twinnel::sim {
namespace {

using testing::MoverRoom;
using world::Activation;
using world::ItemType;
using world::MonsterKind;
using world::MonsterMovement;
using world::Xyz;

class MoverPlayerNear : public ::testing::Test {
 protected:
  MoverPlayerNear() {
    // The cyberman sits at 100, 100 facing left, and zozo starts 60 px away along x.
    t.addMonster("cyberman", MonsterKind::cyberman, MonsterMovement::towardsOnShortestAxisXy4,
                 Activation::afterPlayerNear, {100, 100, 0}, world::DirectionXy4::left);
    t.addStandingCharacter("zozo", ItemType::zozo, {160, 100, 0});
  }
  void moveZozoTo(double x, double y) { t.place("zozo", {x, y, 0}); }
  const world::MonsterPayload& cyberman() { return t.monster("cyberman"); }

  MoverRoom t;
};

TEST_F(MoverPlayerNear, StaysOffWhileTheCharacterIsThreeBlocksAwayOrMore) {
  t.stepMover("cyberman");
  // Offsets of 48 px along x, and then 48 px along y with 10 along x, are still too far.
  moveZozoTo(148, 100);
  t.stepMover("cyberman");
  moveZozoTo(110, 52);
  t.stepMover("cyberman");
  EXPECT_FALSE(cyberman().activated);
  EXPECT_FALSE(cyberman().everActivated);
  EXPECT_EQ(t.walking("cyberman"), Xyz{});
}

TEST_F(MoverPlayerNear, SwitchesOnForGoodOnceTheCharacterComesWithinThreeBlocks) {
  // Gaps of 47 px on both axes are enough, although a 48 px gap along one axis was not.
  moveZozoTo(147, 53);
  t.stepMover("cyberman");
  EXPECT_TRUE(cyberman().activated);
  EXPECT_TRUE(cyberman().everActivated);
  EXPECT_NE(t.walking("cyberman"), Xyz{});
  // Once everActivated is set, moving zozo far away does not switch the cyberman off again.
  moveZozoTo(300, 300);
  t.stepMover("cyberman");
  EXPECT_TRUE(cyberman().activated);
}

TEST_F(MoverPlayerNear, SwitchingOnDisablesTheToasterItSitsIn) {
  t.addDescribed("toaster", ItemType::deadlyBlock,
                 world::DeadlyBlockConfig{world::DeadlyBlockStyle::toaster, {}, world::byDefault(false)},
                 {40, 40, 0, 12, 12, 12});
  t.addMonster("bot", MonsterKind::homingBot, MonsterMovement::towardsTrippedOnAxisXy4, Activation::afterPlayerNear,
               {40, 40, 12});
  moveZozoTo(50, 50);
  t.stepMover("bot");
  EXPECT_TRUE(t.monster("bot").activated);
  EXPECT_TRUE(std::get<world::DeadlyBlockPayload>(t.item("toaster").payload).disabled);
}

TEST(MoverOnStand, APlatformSwitchesOnWhenACharacterStandsOnIt) {
  MoverRoom t;
  t.addPlatform("platform", world::PlatformMovement::clockwise, world::DirectionXy4::away, {100, 100, 0},
                Activation::onStand);
  // A portable block standing on the platform does not count: only a character switches it on.
  t.addDescribed("crate", ItemType::portableBlock, world::PortableBlockConfig{}, {100, 100, 12, 12, 12, 12});
  t.stepMover("platform");
  const auto& platform = std::get<world::MovingPlatformPayload>(t.item("platform").payload);
  EXPECT_FALSE(platform.activated);
  t.addStandingCharacter("viroz", ItemType::viroz, {102, 102, 12});
  t.stepMover("platform");
  EXPECT_TRUE(platform.activated);
  EXPECT_TRUE(platform.everActivated);
}

TEST(MoverUnknownValues, AnActivationModeWithNoNameEndsTheFrame) {
  MoverRoom t;
  // 42 names no Activation value, so the mechanic throws an Error whose message carries the raw
  // number.
  t.addMonster("dalek", MonsterKind::dalek, MonsterMovement::backForth, static_cast<Activation>(42), {100, 100, 0});
  MechanicsContext context = t.moverContext();
  try {
    moverMechanic(context, t.handle("dalek"));
    FAIL() << "no error";
  } catch (const Error& error) {
    // The message prints the field path and the raw value, 42.
    EXPECT_STREQ(error.what(), "unrecognised item.config.activated 42");
  }
}

TEST(MoverUnknownValues, AMovementPatternWithNoNameEndsTheFrame) {
  MoverRoom t;
  // A MonsterMovement of 99 reaches the mechanic's unreachable branch and throws.
  t.addMonster("dalek", MonsterKind::dalek, static_cast<MonsterMovement>(99), Activation::on, {100, 100, 0});
  MechanicsContext context = t.moverContext();
  try {
    moverMechanic(context, t.handle("dalek"));
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "this should be unreachable; movement= 99");
  }
}

struct DoughnutCase {
  // The monster kind under test.
  MonsterKind which;
  // When true, the doughnut is the mover in the touch; otherwise the monster is.
  bool doughnutMoves;
  // Whether the hit should set busyLickingDoughnutsOffFace.
  bool licking;
};

class MoverDoughnutHit : public ::testing::TestWithParam<DoughnutCase> {};

TEST_P(MoverDoughnutHit, StopsEveryMonsterButTheEmperorsGuardianForGood) {
  MoverRoom t;
  t.addMonster("monster", GetParam().which, MonsterMovement::backForth, Activation::on, {100, 100, 0});
  t.addDescribed("doughnut", ItemType::firedDoughnut, world::FiredDoughnutConfig{}, {105, 105, 2, 6, 6, 6});
  // A nonzero walking velocity is set first so the test can show that licking brings it to zero.
  t.setVelocity("monster", world::Velocity::walking, {0.03, 0, 0});
  doughnutHit(GetParam().doughnutMoves ? t.touch("doughnut", "monster") : t.touch("monster", "doughnut"));
  EXPECT_EQ(t.monster("monster").busyLickingDoughnutsOffFace, GetParam().licking);
  // A hundred steps show the stop lasts: walking is zero exactly when the monster is licking.
  for (int step = 0; step < 100; ++step) t.stepMover("monster");
  EXPECT_EQ(t.walking("monster") == Xyz{}, GetParam().licking);
}

INSTANTIATE_TEST_SUITE_P(Hits, MoverDoughnutHit,
                         ::testing::Values(DoughnutCase{MonsterKind::dalek, true, true},
                                           DoughnutCase{MonsterKind::dalek, false, true},
                                           DoughnutCase{MonsterKind::emperor, true, true},
                                           DoughnutCase{MonsterKind::emperorsGuardian, true, false},
                                           DoughnutCase{MonsterKind::emperorsGuardian, false, false}));

// A touch between a monster and a plain block must leave the licking flag clear.
TEST(MoverDoughnutHit, IgnoresOtherPairs) {
  MoverRoom t;
  t.addMonster("monster", MonsterKind::dalek, MonsterMovement::backForth, Activation::on, {100, 100, 0});
  t.addBlock("block", {111, 100, 0, 12, 12, 12});
  doughnutHit(t.touch("monster", "block"));
  EXPECT_FALSE(t.monster("monster").busyLickingDoughnutsOffFace);
}

}  // namespace
}  // namespace twinnel::sim
