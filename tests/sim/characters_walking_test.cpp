/*
 * Drives the walking mechanic one sub-step at a time in a small room, and checks the resulting
 * walking velocity, facing, action and walk bookkeeping. WalkingRoom applies each result and moves
 * both clocks on by dt, so speeds build over the sub-steps as a tick would build them. The cases
 * cover the run-up from standing, the speed caps for each character and power-up, steering in the
 * air and input relative to the camera. They also cover stopping and resuming, the one-pixel
 * completion of short taps, and viroz' unsteerable jumps with their launch speed and short grace
 * at a ledge.
 */
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "character_fixtures.h"
#include "sim/characters/walking.h"
#include "sim/update_standing.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {
namespace {

using testing::CharacterRoom;
using world::CharacterAction;
using world::ItemType;
using world::Velocity;
using world::Xyz;

// Full stick deflections along the room's x and y axes.
constexpr Xyz kAlongX{1, 0, 0};
constexpr Xyz kAlongY{0, 1, 0};

// A character on a wide floor, walked by the test.
struct WalkingRoom : CharacterRoom {
  explicit WalkingRoom(ItemType type = ItemType::zozo) {
    // The walker is placed at z 12 on this floor, so it starts out standing on it; the default
    // character is zozo.
    add("floor", ItemType::floor, {0, 0, 0, 160, 160, 12});
    addCharacter("walker", type, {60, 60, 12});
    settle();
  }

  // One sub-step of walking, its result applied as the tick would, with the clocks moving on.
  MechanicsResult step() {
    // The default context is the one for the current character, unlike context(false), which the
    // tests below use for a character that does not read the input.
    MechanicsContext mechanics = context();
    const MechanicsResult result = walkingMechanic(mechanics, handle("walker"));
    // The result is applied before the clocks advance, so whatever the mechanic records carries
    // the game time at which the sub-step started.
    apply("walker", result);
    game.gameTime += dt;
    room.roomTime += dt;
    return result;
  }
  void steps(int count) {
    for (int done = 0; done < count; ++done) step();
  }

  // Only the walking velocity counts, so gravity never adds to the measured speed.
  double speed() { return world::lengthXyz(velocity("walker", Velocity::walking)); }
  world::CharacterPayload& walker() { return character("walker"); }
};

// stepsToFullSpeed counts sub-steps from standing until the cap is first reached.
struct RampCase {
  ItemType type;
  int stepsToFullSpeed;
  double fullSpeed;
};

class CharacterWalkingRampTest : public ::testing::TestWithParam<RampCase> {};

// The speed is still under the cap one step before the listed count, exactly at it on that step,
// and it holds there for ten more steps. Zozo gains 0.0015 per 10 ms step and reaches 0.03 on step
// 20; viroz has 0.0495 after 33 steps and is capped at 0.05 on step 34.
TEST_P(CharacterWalkingRampTest, RampsUpFromStandingToGroundSpeed) {
  WalkingRoom t(GetParam().type);
  t.controls.walk = kAlongX;

  t.steps(GetParam().stepsToFullSpeed - 1);
  EXPECT_LT(t.speed(), GetParam().fullSpeed);
  t.step();
  EXPECT_NEAR(t.speed(), GetParam().fullSpeed, 1e-12);
  t.steps(10);
  EXPECT_NEAR(t.speed(), GetParam().fullSpeed, 1e-12);
  EXPECT_EQ(t.walker().action, CharacterAction::moving);
}

// 0.00015 px/ms² from standing: zozo's 0.03 in 200 ms, viroz' 0.05 in a third of a second.
INSTANTIATE_TEST_SUITE_P(Characters, CharacterWalkingRampTest,
                         ::testing::Values(RampCase{ItemType::zozo, 20, 0.03}, RampCase{ItemType::viroz, 34, 0.05},
                                           RampCase{ItemType::twinnel, 34, 0.05}),
                         [](const auto& testCase) { return std::string(world::nameOf(testCase.param.type)); });

// After ten steps at 0.015, the new direction gets the old speed plus one increment, 0.0165,
// entirely along y with nothing left along x.
TEST(CharacterWalkingTest, TurnsAtOnceWithoutLosingSpeed) {
  WalkingRoom t;
  t.controls.walk = kAlongX;
  t.steps(10);
  const double speed = t.speed();
  t.controls.walk = kAlongY;
  t.step();
  EXPECT_EQ(t.walker().facing, kAlongY);
  EXPECT_NEAR(t.velocity("walker", Velocity::walking).y, speed + 0.0015, 1e-12);
  EXPECT_EQ(t.velocity("walker", Velocity::walking).x, 0);
}

TEST(CharacterWalkingTest, APartlyDeflectedStickWalksSlower) {
  WalkingRoom t;
  // Stick deflection scales the increment, so 0.5 gives 0.00075 on the first step. The facing is
  // stored as the raw input (0.5, 0, 0) and is not made unit.
  t.controls.walk = {0.5, 0, 0};
  const Xyz walking = t.step().vels.get(Velocity::walking);
  EXPECT_NEAR(walking.x, 0.5 * 0.0015, 1e-15);
  EXPECT_EQ(walking.y, 0);
  EXPECT_EQ(t.walker().facing, (Xyz{0.5, 0, 0}));
  // The run-up takes as long as at full deflection and ends at half the ground speed.
  for (int step = 0; step < 30; ++step) t.step();
  EXPECT_NEAR(t.velocity("walker", Velocity::walking).x, 0.5 * 0.03, 1e-12);
}

// With fast steps, zozo's ground cap rises to viroz' 0.05 and is reached after the same 34 steps.
TEST(CharacterWalkingTest, ZozoWithFastStepsRunsLikeViroz) {
  WalkingRoom t;
  t.walker().zozo->fastStepsStartedAtDistance = 0;
  t.controls.walk = kAlongX;
  t.steps(34);
  EXPECT_NEAR(t.speed(), 0.05, 1e-12);
}

TEST(CharacterWalkingTest, ZozosFastStepsLastAHundredBlocks) {
  WalkingRoom t;
  world::ZozoRecord& zozo = *t.walker().zozo;
  zozo.fastStepsStartedAtDistance = 0;
  zozo.gameWalkDistance = 1590;
  t.setVelocity("walker", Velocity::walking, {0.05, 0, 0});
  t.controls.walk = kAlongX;

  // At 0.05 each 10 ms step walks 0.5 px, so 21 steps take the distance from 1590 to 1600.5. The
  // step that starts at exactly 1600 still runs at 0.05; the next one, starting at 1600.5, is
  // capped straight down to 0.03 rather than slowing over several steps.
  t.steps(21);
  EXPECT_NEAR(t.speed(), 0.05, 1e-12);
  EXPECT_NEAR(zozo.gameWalkDistance, 1600.5, 1e-9);
  t.step();
  EXPECT_NEAR(t.speed(), 0.03, 1e-12);
}

TEST(CharacterWalkingTest, ZozoCountsOnlyTheWalkingItDoesOnTheGround) {
  WalkingRoom t;
  t.controls.walk = kAlongX;
  t.step();
  const double onGround = t.walker().zozo->gameWalkDistance;
  EXPECT_NEAR(onGround, 0.0015 * t.dt, 1e-12);

  // Ending the standing and marking a jump puts zozo in the air; the walked distance then stays
  // where the ground step left it.
  world::stopStandingOn(t.room, t.handle("walker"));
  t.walker().jumped = true;
  t.step();
  EXPECT_DOUBLE_EQ(t.walker().zozo->gameWalkDistance, onGround);
}

// On the ground twinnel ramps up to 0.05 like viroz, but when falling it steers at zozo's air
// speed of 0.025, reached in one step.
TEST(CharacterWalkingTest, TwinnelFallsWithZozosAirSpeed) {
  WalkingRoom t(ItemType::twinnel);
  world::stopStandingOn(t.room, t.handle("walker"));
  t.walker().jumped = true;
  t.setVelocity("walker", Velocity::gravity, {0, 0, -0.01});
  t.controls.walk = kAlongX;
  t.step();
  EXPECT_DOUBLE_EQ(t.speed(), 0.025);
  EXPECT_EQ(t.walker().action, CharacterAction::falling);
}

// While falling (gravity pointing down), the walking velocity jumps to the full air speed in one
// step along the input, with no run-up.
TEST(CharacterWalkingTest, FallingWithInputSteersAtFullAirSpeedAtOnce) {
  WalkingRoom t;
  world::stopStandingOn(t.room, t.handle("walker"));
  t.walker().jumped = true;
  t.setVelocity("walker", Velocity::gravity, {0, 0, -0.01});
  t.controls.walk = kAlongY;

  const MechanicsResult result = t.step();

  EXPECT_EQ(result.vels.get(Velocity::walking), (Xyz{0, 0.025, 0}));
  EXPECT_EQ(t.walker().facing, kAlongY);
  EXPECT_EQ(t.walker().action, CharacterAction::falling);
}

// While rising (gravity pointing up), zozo instead gains 0.0015 per step as on the ground and
// counts as moving rather than falling; by 31 steps it has capped at its air speed of 0.025.
TEST(CharacterWalkingTest, RisingZozoAcceleratesToAirSpeed) {
  WalkingRoom t;
  world::stopStandingOn(t.room, t.handle("walker"));
  t.walker().jumped = true;
  t.setVelocity("walker", Velocity::gravity, {0, 0, 0.1});
  t.controls.walk = kAlongX;
  t.step();
  EXPECT_NEAR(t.speed(), 0.0015, 1e-12);
  EXPECT_EQ(t.walker().action, CharacterAction::moving);
  t.steps(30);
  EXPECT_NEAR(t.speed(), 0.025, 1e-12);
}

TEST(CharacterWalkingTest, OnlyTheCurrentCharacterReadsTheInput) {
  WalkingRoom t;
  t.controls.walk = kAlongX;
  // A context for a character other than the current one: the stick is set but ignored, so the
  // velocity stays zero and the character stays idle.
  MechanicsContext other = t.context(false);
  const MechanicsResult result = walkingMechanic(other, t.handle("walker"));
  EXPECT_EQ(result.vels.get(Velocity::walking), world::kZeroXyz);
  EXPECT_EQ(t.walker().action, CharacterAction::idle);
}

TEST(CharacterWalkingTest, WalkingThroughADoorFollowsTheFacingWithoutInput) {
  WalkingRoom t;
  // With autoWalk set, the walker goes along its stored facing even without reading the input,
  // starting with the usual first increment of 0.0015.
  t.walker().autoWalk = true;
  t.walker().facing = kAlongY;
  MechanicsContext other = t.context(false);
  const MechanicsResult result = walkingMechanic(other, t.handle("walker"));
  EXPECT_NEAR(result.vels.get(Velocity::walking).y, 0.0015, 1e-12);
}

// target is the camera angle being turned to. When turning is set, a quarter-turn transition from
// (1, 0) is in progress at the given progress.
struct CameraCase {
  const char* name;
  world::Xy target;
  bool turning;
  double progress;
  Xyz expectedFacing;
};

class CharacterWalkingCameraTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CharacterWalkingCameraTest, TurnsTheInputFromTheScreenIntoTheRoom) {
  const CameraCase& c = GetParam();
  WalkingRoom t;
  t.game.targetCameraAngle = c.target;
  if (c.turning) {
    t.game.cameraTransition = world::CameraTransition{{1, 0}, std::numbers::pi / 2, c.progress, 600, 0};
  }
  t.controls.walk = kAlongX;
  // With the camera at (0, 1), the x input becomes (0, -1, 0) in the room, and at (-1, 0) it
  // becomes (-1, 0, 0). During a turn, progress 0.3 still maps x to x, while 0.8 already gives the
  // new -y.
  t.step();
  EXPECT_NEAR(t.walker().facing.x, c.expectedFacing.x, 1e-12);
  EXPECT_NEAR(t.walker().facing.y, c.expectedFacing.y, 1e-12);
}

// A quarter turn anticlockwise from (1, 0) to (0, 1); the input follows the picture once it
// has turned more than half-way.
INSTANTIATE_TEST_SUITE_P(Angles, CharacterWalkingCameraTest,
                         ::testing::Values(CameraCase{"default", {1, 0}, false, 0, kAlongX},
                                           CameraCase{"quarterTurned", {0, 1}, false, 0, {0, -1, 0}},
                                           CameraCase{"halfTurned", {-1, 0}, false, 0, {-1, 0, 0}},
                                           CameraCase{"earlyInATurn", {0, 1}, true, 0.3, kAlongX},
                                           CameraCase{"lateInATurn", {0, 1}, true, 0.8, {0, -1, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct StoppedCase {
  const char* name;
  bool teleporting;
  CharacterAction action;
};

class CharacterWalkingStoppedTest : public ::testing::TestWithParam<StoppedCase> {};

TEST_P(CharacterWalkingStoppedTest, DoesNotWalk) {
  WalkingRoom t;
  t.controls.walk = kAlongX;
  // Five steps of walking first, so any velocity the mechanic carried over would show up;
  // teleporting and the death action both give zero and leave the action as set.
  t.steps(5);
  if (GetParam().teleporting) t.walker().teleporting = world::Teleporting{};
  t.walker().action = GetParam().action;

  EXPECT_EQ(t.step().vels.get(Velocity::walking), world::kZeroXyz);
  EXPECT_EQ(t.walker().action, GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(States, CharacterWalkingStoppedTest,
                         ::testing::Values(StoppedCase{"teleporting", true, CharacterAction::moving},
                                           StoppedCase{"dying", false, CharacterAction::death}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CharacterWalkingTest, StopsAtOnceAndRemembersHowFastItWent) {
  WalkingRoom t;
  t.controls.walk = kAlongX;
  // Thirty steps bring zozo to its cap of 0.03 and well past one pixel. On release, walking stops
  // at once, walkDistance is reset, and the speed and the step's game time are kept for a quick
  // resume, with the facing unchanged.
  t.steps(30);
  t.controls.walk = {};
  // Read before the step, because step() advances game time afterwards, and the stop is recorded
  // at the sub-step's start.
  const double stoppedAt = t.game.gameTime;

  EXPECT_EQ(t.step().vels.get(Velocity::walking), world::kZeroXyz);
  EXPECT_EQ(t.walker().action, CharacterAction::idle);
  EXPECT_EQ(t.walker().walkDistance, 0);
  EXPECT_EQ(t.walker().stoppedWalkingAtGameTime, stoppedAt);
  EXPECT_NEAR(t.walker().stoppedWalkingSpeed.value_or(0), 0.03, 1e-12);
  EXPECT_EQ(t.walker().facing, kAlongX);
}

// idleSteps counts sub-steps without input, the first of them being the step that stops the walk.
struct ResumeCase {
  const char* name;
  int idleSteps;
  double expectedSpeed;
};

class CharacterWalkingResumeTest : public ::testing::TestWithParam<ResumeCase> {};

// With the stop at time T, one idle step resumes at T+10 and eleven at T+110, both at the old
// 0.03, even though the new walk goes along y. Twelve resume at T+120, outside the window, so the
// run-up starts again at 0.0015.
TEST_P(CharacterWalkingResumeTest, PicksUpAtTheOldSpeedWithin120Ms) {
  WalkingRoom t;
  t.controls.walk = kAlongX;
  t.steps(30);
  t.controls.walk = {};
  t.steps(GetParam().idleSteps);
  t.controls.walk = kAlongY;
  t.step();
  EXPECT_NEAR(t.speed(), GetParam().expectedSpeed, 1e-12);
  EXPECT_EQ(t.walker().action, CharacterAction::moving);
}

// The stop is recorded at the game time its sub-step starts at; the next sub-step is 10 ms later.
INSTANTIATE_TEST_SUITE_P(Pauses, CharacterWalkingResumeTest,
                         ::testing::Values(ResumeCase{"rightAway", 1, 0.03}, ResumeCase{"after110Ms", 11, 0.03},
                                           ResumeCase{"after120Ms", 12, 0.0015}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CharacterWalkingTest, AShortTapEndsExactlyOnePixelOn) {
  WalkingRoom t;
  t.controls.walk = kAlongY;
  double walked = 0;
  // Four steps from standing walk 0.015 + 0.03 + 0.045 + 0.06 = 0.15 px, which is under a pixel.
  for (int step = 0; step < 4; ++step) walked += t.step().vels.get(Velocity::walking).y * t.dt;
  ASSERT_LT(walked, 1);
  EXPECT_EQ(t.walker().walkStartFacing, kAlongY);
  t.controls.walk = {};

  // On release, the mechanic returns a position move of the remaining 0.85 px along y instead of a
  // velocity, so the tap ends exactly one pixel on. The step after that is an ordinary velocity
  // step again.
  const MechanicsResult result = t.step();

  ASSERT_EQ(result.movementType, MovementType::position);
  EXPECT_NEAR(walked + result.posDelta.y, 1, 1e-12);
  EXPECT_EQ(result.posDelta.x, 0);
  EXPECT_EQ(t.velocity("walker", Velocity::walking), world::kZeroXyz);
  EXPECT_EQ(t.walker().walkDistance, 0);
  EXPECT_EQ(t.walker().action, CharacterAction::idle);
  EXPECT_EQ(t.walker().facing, kAlongY);
  EXPECT_EQ(t.step().movementType, MovementType::vel) << "the tap is complete";
}

TEST(CharacterWalkingTest, ATapThatChangedDirectionGoesBackAlongTheNewFacing) {
  WalkingRoom t;
  t.controls.walk = kAlongY;
  t.steps(2);
  t.controls.walk = kAlongX;
  t.steps(2);
  // Two steps along y and two along x walk 0.15 px in all. Because the facing changed since the
  // walk started, the release moves back by that whole distance along the new facing, (-0.15, 0,
  // 0), instead of completing a pixel.
  const double walked = t.walker().walkDistance;
  t.controls.walk = {};

  const MechanicsResult result = t.step();

  ASSERT_EQ(result.movementType, MovementType::position);
  EXPECT_EQ(result.posDelta, world::scaleXyz(kAlongX, -walked));
}

TEST(CharacterWalkingTest, AWalkOfAPixelOrMoreJustStops) {
  WalkingRoom t;
  t.controls.walk = kAlongY;
  // Twelve steps walk 0.015 times (1 + 2 + … + 12) = 1.17 px, past one pixel, so the release is a
  // plain velocity stop with no position correction.
  t.steps(12);
  ASSERT_GE(t.walker().walkDistance, 1);
  t.controls.walk = {};
  EXPECT_EQ(t.step().movementType, MovementType::vel);
}

TEST(CharacterWalkingTest, RecordsTheFacingAWalkStartsWith) {
  WalkingRoom t;
  t.controls.walk = kAlongY;
  t.step();
  EXPECT_EQ(t.walker().walkStartFacing, kAlongY);
  t.controls.walk = kAlongX;
  t.step();
  EXPECT_EQ(t.walker().walkStartFacing, kAlongY) << "only a walk from standing idle starts afresh";
  // walkDistance keeps adding across the change of direction, 0.015 and then 0.03, while
  // walkStartFacing stays at the first direction.
  EXPECT_NEAR(t.walker().walkDistance, 0.0015 * t.dt + 0.003 * t.dt, 1e-12);
}

// viroz' jumps.

struct VirozAirCase {
  const char* name;
  bool jumped;
  double gravityZ;
  Xyz expectedWalking;
  CharacterAction expectedAction;
};

class CharacterVirozInTheAirTest : public ::testing::TestWithParam<VirozAirCase> {};

TEST_P(CharacterVirozInTheAirTest, CannotSteer) {
  const VirozAirCase& c = GetParam();
  WalkingRoom t(ItemType::viroz);
  world::stopStandingOn(t.room, t.handle("walker"));
  // 100 ms of room time after leaving the ground is past viroz' grace at a ledge. In every phase
  // the y input is ignored, and her facing ends at towards rather than following the input.
  t.room.roomTime += 100;
  t.walker().jumped = c.jumped;
  t.setVelocity("walker", Velocity::gravity, {0, 0, c.gravityZ});
  t.setVelocity("walker", Velocity::walking, {0.04, 0, 0});
  t.controls.walk = kAlongY;

  // A jump keeps 0.04 less 1 %, that is 0.0396, whether rising or falling. Falling off a ledge
  // without a jump gives no walking velocity at all.
  const Xyz walking = t.step().vels.get(Velocity::walking);

  EXPECT_NEAR(walking.x, c.expectedWalking.x, 1e-12);
  EXPECT_EQ(walking.y, c.expectedWalking.y);
  EXPECT_EQ(t.walker().action, c.expectedAction);
  EXPECT_EQ(t.walker().facing, world::unitVectorOf(world::DirectionXy4::towards));
}

// Her launch speed fades by a thousandth of itself per millisecond: 1 % over a 10 ms step.
INSTANTIATE_TEST_SUITE_P(
    Phases, CharacterVirozInTheAirTest,
    ::testing::Values(VirozAirCase{"rising", true, 0.05, {0.0396, 0, 0}, CharacterAction::jumping},
                      VirozAirCase{"fallingFromAJump", true, -0.01, {0.0396, 0, 0}, CharacterAction::falling},
                      VirozAirCase{"fallingOffALedge", false, -0.01, {0, 0, 0}, CharacterAction::falling}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CharacterWalkingTest, VirozKeepsGroundSpeedForAMomentAfterWalkingOffALedge) {
  CharacterRoom t;
  t.add("ledge", ItemType::floor, {0, 0, 0, 32, 32, 12});
  t.addCharacter("viroz", ItemType::viroz, {20, 10, 12});
  t.settle();
  t.setVelocity("viroz", Velocity::walking, {0.05, 0, 0});
  // Moving 13 px takes her from x 20 to 33, past the 32-wide ledge, and updateStandingOn then ends
  // her standing.
  t.move("viroz", {13, 0, 0});
  updateStandingOn(t.room);
  t.setVelocity("viroz", Velocity::gravity, {0, 0, -0.002});
  t.controls.walk = kAlongX;

  t.room.roomTime += 80;
  MechanicsContext context = t.context();
  // The same context serves both calls, but room time has moved on in between. At 80 ms she still
  // walks at 0.05, and at 84 ms she has nothing.
  EXPECT_DOUBLE_EQ(walkingMechanic(context, t.handle("viroz")).vels.get(Velocity::walking).x, 0.05);
  t.room.roomTime += 4;
  EXPECT_EQ(walkingMechanic(context, t.handle("viroz")).vels.get(Velocity::walking), world::kZeroXyz);
}

struct LaunchCase {
  const char* name;
  ItemType support;
  Xyz input;
  Xyz expectedWalking;
};

class CharacterVirozLaunchTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(CharacterVirozLaunchTest, TakesAShareOfHerGroundSpeedIntoTheJump) {
  const LaunchCase& c = GetParam();
  CharacterRoom t;
  t.add("support", c.support, {0, 0, 0, 16, 16, 12});
  t.addCharacter("viroz", ItemType::viroz, {2, 2, 12});
  t.settle();
  t.controls.set(PlayAction::jump, Press::tap);
  t.controls.walk = c.input;
  MechanicsContext context = t.context();

  // A jump tap while standing launches her at 0.04, four fifths of her 0.05 ground speed, along
  // the input made unit, so a half deflection still gives 0.04. A spring underneath gives the full
  // 0.05. Her facing is set to the launch direction.
  const Xyz walking = walkingMechanic(context, t.handle("viroz")).vels.get(Velocity::walking);

  EXPECT_NEAR(walking.x, c.expectedWalking.x, 1e-12);
  EXPECT_NEAR(walking.y, c.expectedWalking.y, 1e-12);
  EXPECT_EQ(t.character("viroz").facing, world::unitVector(c.expectedWalking));
}

// Along the input made unit, or straight ahead (towards, -y) without one.
INSTANTIATE_TEST_SUITE_P(Launches, CharacterVirozLaunchTest,
                         ::testing::Values(LaunchCase{"alongTheInput", ItemType::block, {0, 0.5, 0}, {0, 0.04, 0}},
                                           LaunchCase{"straightAhead", ItemType::block, {0, 0, 0}, {0, -0.04, 0}},
                                           LaunchCase{"offASpring", ItemType::spring, {0, 1, 0}, {0, 0.05, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CharacterWalkingTest, OnlyTheCurrentVirozLaunches) {
  WalkingRoom t(ItemType::viroz);
  // Even a held jump in a context for a character that is not current launches nothing.
  t.controls.set(PlayAction::jump, Press::hold);
  MechanicsContext other = t.context(false);
  EXPECT_EQ(walkingMechanic(other, t.handle("walker")).vels.get(Velocity::walking), world::kZeroXyz);
}

}  // namespace
}  // namespace twinnel::sim
