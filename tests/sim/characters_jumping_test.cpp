/*
 * Tests jumpingMechanic: when a jump starts, which launch speed it gets, and how it updates the
 * character's jump flags. It also covers supports that forbid jumping, a short grace after walking
 * off an edge, springs, big jumps, and renewing a take-off that has not lifted. The last suite
 * checks whole-jump peaks by stepping gravityMechanic. JumpingRoom builds a settled character on a
 * support with jump tapped. Tests then change controls, payload flags or standing and read the
 * result's movement type and gravity.
 */
#include <string>

#include <gtest/gtest.h>

#include "character_fixtures.h"
#include "sim/characters/gravity.h"
#include "sim/characters/jump_velocity.h"
#include "sim/characters/jumping.h"
#include "sim/update_standing.h"

namespace twinnel::sim {
namespace {

using testing::CharacterRoom;
using world::CharacterAction;
using world::ItemType;
using world::Velocity;

// A character standing on a support of the chosen kind, ready to jump.
struct JumpingRoom : CharacterRoom {
  // The support's top is at z 12, and the jumper is placed there inside its footprint. Settling
  // records the standing, and a tap is pressed so jump() takes off by default.
  explicit JumpingRoom(ItemType jumper = ItemType::zozo, ItemType support = ItemType::floor) {
    add("support", support, {0, 0, 0, 16, 16, 12});
    addCharacter("jumper", jumper, {2, 2, 12});
    settle();
    controls.set(PlayAction::jump, Press::tap);
  }

  // Passing false builds the context without controls, as for a character that is not current.
  MechanicsResult jump(bool current = true) {
    MechanicsContext mechanics = context(current);
    return jumpingMechanic(mechanics, handle("jumper"), scratch);
  }
  world::CharacterPayload& jumper() { return character("jumper"); }
};

// Also checks that the result is a velocity result carrying gravity before returning its z as the
// launch speed.
double launchOf(const MechanicsResult& result) {
  EXPECT_EQ(result.movementType, MovementType::vel);
  EXPECT_TRUE(result.vels.has(Velocity::gravity));
  return result.vels.get(Velocity::gravity).z;
}

TEST(CharacterJumpingTest, JumpsOffTheGround) {
  JumpingRoom t;
  EXPECT_DOUBLE_EQ(launchOf(t.jump()), kZozoJump);
  EXPECT_TRUE(t.jumper().jumped);
  // jumpStartZ records the take-off height, the support's top at 12.
  EXPECT_EQ(t.jumper().jumpStartZ, 12);
  EXPECT_EQ(t.jumper().action, CharacterAction::moving);
}

TEST(CharacterJumpingTest, AHeldKeyJumpsAgainOnLanding) {
  JumpingRoom t;
  t.controls.set(PlayAction::jump, Press::hold);
  EXPECT_DOUBLE_EQ(launchOf(t.jump()), kZozoJump);
}

struct NoJumpCase {
  const char* name;
  Press press;
  bool current;
  CharacterAction action;
};

class CharacterNoJumpTest : public ::testing::TestWithParam<NoJumpCase> {};

TEST_P(CharacterNoJumpTest, StaysOnTheGround) {
  JumpingRoom t;
  t.controls.set(PlayAction::jump, GetParam().press);
  t.jumper().action = GetParam().action;
  // jumped is preset so the test shows that standing clears it even when no jump starts.
  t.jumper().jumped = true;

  EXPECT_EQ(t.jump(GetParam().current).movementType, MovementType::steady);
  EXPECT_FALSE(t.jumper().jumped) << "standing ends the last jump";
}

// The three ways to stay down are a released key, a context without controls, and the death
// action.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterNoJumpTest,
                         ::testing::Values(NoJumpCase{"keyReleased", Press::released, true, CharacterAction::idle},
                                           NoJumpCase{"notTheCurrentCharacter", Press::tap, false,
                                                      CharacterAction::idle},
                                           NoJumpCase{"dying", Press::tap, true, CharacterAction::death}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct SupportCase {
  const char* name;
  ItemType type;
  world::ItemConfig config;
  bool supportStands;
  bool canJump;
};

class CharacterJumpOffTest : public ::testing::TestWithParam<SupportCase> {};

TEST_P(CharacterJumpOffTest, JumpsOffOnlyWhatAllowsIt) {
  const SupportCase& c = GetParam();
  CharacterRoom t;
  // Ground lies under the support so the support itself is settled. For the character cases,
  // stopStandingOn then clears only the support's own standing.
  t.add("ground", ItemType::floor, {0, 0, -12, 16, 16, 12});
  const world::ItemHandle support = t.add("support", c.type, {0, 0, 0, 16, 16, 12});
  t.item("support").config = c.config;
  t.addCharacter("jumper", ItemType::zozo, {2, 2, 12});
  t.settle();
  if (!c.supportStands) world::stopStandingOn(t.room, support);
  // The jumper must still stand on the support, so any refusal comes from the support's kind.
  ASSERT_EQ(t.standingOn("jumper"), "support");
  t.controls.set(PlayAction::jump, Press::tap);
  MechanicsContext context = t.context();

  const MechanicsResult result = jumpingMechanic(context, t.handle("jumper"), t.scratch);

  EXPECT_EQ(result.movementType, c.canJump ? MovementType::vel : MovementType::steady);
}

world::PickupConfig pickupGiving(world::PickupKind kind) {
  world::PickupConfig config;
  config.gives = kind;
  return config;
}

world::TeleporterConfig gatedTeleporter() {
  world::TeleporterConfig config;
  // A teleporter given an activation store key, which the cases below show can be jumped off,
  // unlike one without.
  config.activatedOnStoreValue = "planetsLiberated.egyptus";
  return config;
}

// Jumping is refused from ungated and portable teleporters, scroll pick-ups and characters that
// are themselves in the air. It is allowed from the gated teleporter, extra-life pick-ups and
// standing characters.
INSTANTIATE_TEST_SUITE_P(
    Supports, CharacterJumpOffTest,
    ::testing::Values(
        SupportCase{"teleporter", ItemType::teleporter, world::TeleporterConfig{}, true, false},
        SupportCase{"portableTeleporter", ItemType::portableTeleporter, world::PortableTeleporterConfig{}, true,
                    false},
        SupportCase{"teleporterWaitingForProgress", ItemType::teleporter, gatedTeleporter(), true, true},
        SupportCase{"scroll", ItemType::pickup, pickupGiving(world::PickupKind::scroll), true, false},
        SupportCase{"extraLife", ItemType::pickup, pickupGiving(world::PickupKind::extraLife), true, true},
        SupportCase{"characterInTheAir", ItemType::viroz, world::UntypedConfig{}, false, false},
        SupportCase{"characterOnTheGround", ItemType::viroz, world::UntypedConfig{}, true, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CharacterJumpingTest, CannotJumpInTheAir) {
  JumpingRoom t;
  // Only the jumper's own standing is cleared, with jumped left true from an earlier jump.
  world::stopStandingOn(t.room, t.handle("jumper"));
  t.jumper().jumped = true;
  EXPECT_EQ(t.jump().movementType, MovementType::steady);
  EXPECT_TRUE(t.jumper().jumped) << "the jump goes on until landing";
}

TEST(CharacterJumpingTest, CanStillJumpAMomentAfterWalkingOffAnEdge) {
  CharacterRoom t;
  t.add("ledge", ItemType::floor, {0, 0, 0, 32, 32, 12});
  t.addCharacter("zozo", ItemType::zozo, {20, 10, 12});
  t.settle();
  // Moving 13 from x 20 puts the 12-wide zozo at 33 to 45, past the ledge that ends at 32.
  t.move("zozo", {13, 0, 0});
  updateStandingOn(t.room);
  ASSERT_EQ(t.standingOn("zozo"), "");
  t.controls.set(PlayAction::jump, Press::tap);
  MechanicsContext context = t.context();

  // A jump is still allowed at room time 80 but refused at 84, so the grace runs out between them.
  t.room.roomTime = 80;
  EXPECT_DOUBLE_EQ(launchOf(jumpingMechanic(context, t.handle("zozo"), t.scratch)), kZozoJump);
  // The first call set jumped, so it is reset to make the second call depend on time.
  t.character("zozo").jumped = false;
  t.room.roomTime = 84;
  EXPECT_EQ(jumpingMechanic(context, t.handle("zozo"), t.scratch).movementType, MovementType::steady);
}

struct SpringCase {
  ItemType jumper;
  double launch;
};

class CharacterSpringJumpTest : public ::testing::TestWithParam<SpringCase> {};

TEST_P(CharacterSpringJumpTest, JumpsAnExtraBlockHighOffASpring) {
  JumpingRoom t(GetParam().jumper, ItemType::spring);
  EXPECT_DOUBLE_EQ(launchOf(t.jump()), GetParam().launch);
}

INSTANTIATE_TEST_SUITE_P(Jumpers, CharacterSpringJumpTest,
                         ::testing::Values(SpringCase{ItemType::zozo, kZozoSpringJump},
                                           SpringCase{ItemType::viroz, kVirozSpringJump},
                                           SpringCase{ItemType::twinnel, kZozoSpringJump}),
                         [](const auto& testCase) { return std::string(world::nameOf(testCase.param.jumper)); });

// Each jump spends one big jump. The second jump follows at once while still standing, and falls
// back to the viroz row.
TEST(CharacterJumpingTest, VirozSpendsHerBigJumpsOneAtATime) {
  JumpingRoom t(ItemType::viroz);
  t.jumper().viroz->bigJumps = 1;

  EXPECT_DOUBLE_EQ(launchOf(t.jump()), kZozoJump);
  EXPECT_TRUE(t.jumper().isBigJump);
  EXPECT_EQ(t.jumper().viroz->bigJumps, 0);

  EXPECT_DOUBLE_EQ(launchOf(t.jump()), kVirozJump);
  EXPECT_FALSE(t.jumper().isBigJump);
}

// Standing with the key released clears both the jump and the big jump.
TEST(CharacterJumpingTest, LandingEndsTheJumpAndTheBigJump) {
  JumpingRoom t(ItemType::viroz);
  t.jumper().jumped = true;
  t.jumper().isBigJump = true;
  t.controls.set(PlayAction::jump, Press::released);
  t.jump();
  EXPECT_FALSE(t.jumper().jumped);
  EXPECT_FALSE(t.jumper().isBigJump);
}

// The take-off is renewed while the character has not left the ground yet.

struct RefreshCase {
  const char* name;
  ItemType jumper;
  ItemType beneath;
  bool bigJump;
  bool shielded;
  double gravityZ;
  // How far the character is above its take-off height; jumpStartZ is set to 12 minus this.
  double zAboveStart;
  bool refreshed;
  double launch;
};

class CharacterJumpRefreshTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(CharacterJumpRefreshTest, RenewsATakeOffThatHasNotLifted) {
  const RefreshCase& c = GetParam();
  CharacterRoom t;
  t.add("beneath", c.beneath, {0, 0, 0, 16, 16, 12});
  if (c.beneath == ItemType::teleporter) t.item("beneath").config = world::TeleporterConfig{};
  t.addCharacter("jumper", c.jumper, {2, 2, 12});
  world::CharacterPayload& jumper = t.character("jumper");
  jumper.jumped = true;
  jumper.jumpStartZ = 12 - c.zAboveStart;
  jumper.isBigJump = c.bigJump;
  // A collected shield lets the zozo renew a take-off above a deadly block.
  if (c.shielded) jumper.zozo->shieldCollectedAt = 0;
  t.setVelocity("jumper", Velocity::gravity, {0, 0, c.gravityZ});
  t.controls.set(PlayAction::jump, Press::hold);
  MechanicsContext context = t.context();

  const MechanicsResult result = jumpingMechanic(context, t.handle("jumper"), t.scratch);

  if (c.refreshed) {
    EXPECT_DOUBLE_EQ(launchOf(result), c.launch);
  } else {
    EXPECT_EQ(result.movementType, MovementType::steady);
  }
}

// A take-off is renewed only while gravity is rising and the character is still at its start
// height. Nothing deadly (unless shielded) and no active teleporter may be beneath. A spring
// beneath still gives the plain row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterJumpRefreshTest,
    ::testing::Values(
        RefreshCase{"zozo", ItemType::zozo, ItemType::block, false, false, 0.05, 0, true, kZozoJump},
        RefreshCase{"viroz", ItemType::viroz, ItemType::block, false, false, 0.05, 0, true, kVirozJump},
        RefreshCase{"virozBigJump", ItemType::viroz, ItemType::block, true, false, 0.05, 0, true, kZozoJump},
        RefreshCase{"neverTheSpringRow", ItemType::zozo, ItemType::spring, false, false, 0.05, 0, true, kZozoJump},
        RefreshCase{"alreadyLifted", ItemType::zozo, ItemType::block, false, false, 0.05, 0.5, false, 0},
        RefreshCase{"notRising", ItemType::zozo, ItemType::block, false, false, 0, 0, false, 0},
        RefreshCase{"deadlyBeneath", ItemType::zozo, ItemType::deadlyBlock, false, false, 0.05, 0, false, 0},
        RefreshCase{"deadlyBeneathShielded", ItemType::zozo, ItemType::deadlyBlock, false, true, 0.05, 0, true,
                    kZozoJump},
        RefreshCase{"activeTeleporterBeneath", ItemType::zozo, ItemType::teleporter, false, false, 0.05, 0, false, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Heights and times of whole jumps, from launch to the top, with the velocities integrated
// in 1 ms steps.

struct PeakCase {
  const char* name;
  double launch;
  double peakPx;
  double peakMs;
};

class CharacterJumpPeakTest : public ::testing::TestWithParam<PeakCase> {};

TEST_P(CharacterJumpPeakTest, ReachesItsHeight) {
  CharacterRoom t;
  // A 1 ms dt makes each call one step of the integration.
  t.dt = 1;
  t.addCharacter("jumper", ItemType::viroz, {0, 0, 100});
  t.setVelocity("jumper", Velocity::gravity, {0, 0, GetParam().launch});
  MechanicsContext context = t.context();
  double height = 0;
  double elapsed = 0;
  // Adds velocity times dt each ms until the rise stops. For zozo, 0.1124 / 0.0002 is about 562
  // ms, and 0.1124 squared over 0.0004 is about 31.6 px.
  while (t.velocity("jumper", Velocity::gravity).z > 0) {
    height += t.velocity("jumper", Velocity::gravity).z * t.dt;
    elapsed += t.dt;
    t.apply("jumper", gravityMechanic(context, t.handle("jumper")));
  }
  EXPECT_NEAR(height, GetParam().peakPx, 0.1);
  EXPECT_NEAR(elapsed, GetParam().peakMs, 1);
}

INSTANTIATE_TEST_SUITE_P(Jumps, CharacterJumpPeakTest,
                         ::testing::Values(PeakCase{"zozo", kZozoJump, 31.6, 562},
                                           PeakCase{"viroz", kVirozJump, 14.4, 380},
                                           PeakCase{"virozOnSpring", kVirozSpringJump, 25, 500}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::sim
