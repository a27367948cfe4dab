/*
 * Checks how a monster or platform in a MoverRoom picks, keeps and changes its walking velocity.
 * stepMover and tickMover drive a mover through sub-steps, while moverCollisionResponse is fed a
 * touch built by the room. The parameterised suites pair each MonsterMovement with the directions
 * it may pick or the turn it must make against a wall 0.1 px inside its +x face. The fixture tests
 * pin the details of a turn: the new facing, the 150 ms wait before turning again, a switched-off
 * mover, and a touch from above.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "mover_fixtures.h"
#include "sim/characters/speed_table.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/vectors.h"

// Patrolling movers: random walks, walking along the facing, and the turns they make when they
// walk into something.

namespace twinnel::sim {
namespace {

using testing::MoverRoom;
using world::Activation;
using world::DirectionXy8;
using world::MonsterKind;
using world::MonsterMovement;
using world::Xyz;

// Expected walking lengths: a dalek walks at the ground speed for a multiplier of sqrt(2), a
// platform at the ground speed for 1.
constexpr double kDalekSpeed = speedsForMultiplier(std::numbers::sqrt2).ground;
constexpr double kPlatformSpeed = speedsForMultiplier(1).ground;

// Compares only x and y, within 1e-9, so a diagonal unit vector with components of 1/sqrt(2) still
// matches; z is ignored, and an empty list gives false.
bool isOneOf(const Xyz& unit, std::span<const DirectionXy8> directions) {
  for (const DirectionXy8 direction : directions) {
    const Xyz& expected = world::unitVectorOf(direction);
    if (std::abs(unit.x - expected.x) < 1e-9 && std::abs(unit.y - expected.y) < 1e-9) return true;
  }
  return false;
}

// The spans point at arrays of static storage (kXy4 and the world direction tables), so they stay
// valid for every instantiated test.
struct PatrolCase {
  MonsterMovement movement;
  std::span<const DirectionXy8> directions;
};

class MoverRandomPatrol : public ::testing::TestWithParam<PatrolCase> {};

// From standing still, a single sub-step must give a walk of full dalek speed along one listed
// direction, with the facing set to that same unit vector.
TEST_P(MoverRandomPatrol, AStillPatrollerPicksADirectionOfItsListInTheNextSubStep) {
  MoverRoom t;
  t.addMonster("dalek", MonsterKind::dalek, GetParam().movement, Activation::on, {100, 100, 0});
  t.stepMover("dalek");
  const Xyz walking = t.walking("dalek");
  EXPECT_NEAR(world::lengthXyz(walking), kDalekSpeed, 1e-9);
  EXPECT_TRUE(isOneOf(world::unitVector(walking), GetParam().directions));
  EXPECT_EQ(t.monster("dalek").facing, world::unitVector(walking));
}

// Runs 6000 sub-steps, which the count below treats as 60 seconds of patrol.
TEST_P(MoverRandomPatrol, AMovingPatrollerChangesDirectionAboutOnceASecond) {
  MoverRoom t;
  t.addMonster("dalek", MonsterKind::dalek, GetParam().movement, Activation::on, {100, 100, 0});
  int choices = 0;
  for (int step = 0; step < 60'000 / 10; ++step) {
    const Xyz before = t.walking("dalek");
    t.stepMover("dalek");
    // Only a change in walking is counted, so a fresh choice of the same direction is not seen.
    if (!(t.walking("dalek") == before)) ++choices;
  }
  // Some choices repeat the old direction and so go unseen: about 45 to 53 of 60 show.
  EXPECT_GT(choices, 30);
  // The bounds are wide so that random draws do not make the test flaky.
  EXPECT_LT(choices, 75);
}

// The four axis directions, which both Xy4 patterns choose from.
constexpr std::array kXy4{DirectionXy8::away, DirectionXy8::towards, DirectionXy8::left, DirectionXy8::right};

INSTANTIATE_TEST_SUITE_P(
    Patterns, MoverRandomPatrol,
    ::testing::Values(PatrolCase{MonsterMovement::patrolRandomlyDiagonal, world::kDiagonalDirections},
                      PatrolCase{MonsterMovement::patrolRandomlyXy8, world::kCardinalThenDiagonalDirections},
                      PatrolCase{MonsterMovement::patrolRandomlyXy4, kXy4},
                      PatrolCase{MonsterMovement::patrolRandomlyXy4AndReverse, kXy4}));

// With dt at 0 no time passes, so no direction is chosen and walking stays the zero vector.
TEST(MoverRandomPatrolStill, DoesNotChooseInASubStepOfNoTime) {
  MoverRoom t;
  t.dt = 0;
  t.addMonster("dalek", MonsterKind::dalek, MonsterMovement::patrolRandomlyXy8, Activation::on, {100, 100, 0});
  t.stepMover("dalek");
  EXPECT_EQ(t.walking("dalek"), Xyz{});
}

// At z 30 the dalek has nothing under it, so it must not start walking.
TEST(MoverRandomPatrolStill, StandsStillWhenStandingOnNothing) {
  MoverRoom t;
  t.addMonster("dalek", MonsterKind::dalek, MonsterMovement::patrolRandomlyXy8, Activation::on, {100, 100, 30});
  t.stepMover("dalek");
  EXPECT_EQ(t.walking("dalek"), Xyz{});
}

// A walk set by hand is expected to be cleared by the step of a switched-off mover.
TEST(MoverSwitchedOff, StandsStill) {
  MoverRoom t;
  t.addMonster("dalek", MonsterKind::dalek, MonsterMovement::patrolRandomlyXy8, Activation::off, {100, 100, 0});
  t.setVelocity("dalek", world::Velocity::walking, {0.03, 0, 0});
  t.stepMover("dalek");
  EXPECT_EQ(t.walking("dalek"), Xyz{});
}

// On its first step the platform walks along its start direction at full platform speed.
TEST(MoverWalkAlongFacing, APlatformWalksItsStartDirectionAtItsSpeed) {
  MoverRoom t;
  t.addPlatform("platform", world::PlatformMovement::backForth, world::DirectionXy4::away, {100, 100, 0});
  t.stepMover("platform");
  EXPECT_EQ(t.walking("platform"), world::scaleXyz(world::unitVectorOf(world::DirectionXy4::away), kPlatformSpeed));
}

// Changing the payload's facing between steps must change the next walk, so the walk has to follow
// the current facing and not a direction stored earlier.
TEST(MoverWalkAlongFacing, FollowsAFacingThatASwitchTurned) {
  MoverRoom t;
  t.addPlatform("platform", world::PlatformMovement::forwards, world::DirectionXy4::away, {100, 100, 0});
  t.stepMover("platform");
  std::get<world::MovingPlatformPayload>(t.item("platform").payload).facing =
      world::unitVectorOf(world::DirectionXy4::left);
  t.stepMover("platform");
  EXPECT_EQ(t.walking("platform"), world::scaleXyz(world::unitVectorOf(world::DirectionXy4::left), kPlatformSpeed));
}

// The wall starts at x 112.2, which leaves a 0.2 px gap beyond the dalek's +x face (a wall at
// 111.9 is 0.1 px inside it), so the dalek only touches the wall by moving during the tick.
TEST(MoverDiagonalPatrol, ADalekHittingAWallOnItsXSideReversesOnlyX) {
  MoverRoom t;
  t.addMonster("dalek", MonsterKind::dalek, MonsterMovement::patrolRandomlyDiagonal, Activation::on, {100, 100, 0});
  t.addBlock("wall", {112.2, 60, 0, 16, 100, 24});
  // Each component is kDalekSpeed / sqrt(2), so the total length stays kDalekSpeed.
  const Xyz diagonal = world::scaleXyz(world::unitVector({1, 1, 0}), kDalekSpeed);
  t.setVelocity("dalek", world::Velocity::walking, diagonal);
  t.tickMover("dalek");
  EXPECT_DOUBLE_EQ(t.walking("dalek").x, -diagonal.x);
  EXPECT_DOUBLE_EQ(t.walking("dalek").y, diagonal.y);
}

// A mover pressed 0.1 px into a wall on its +x side, walking by `walking`.
struct TurnCase {
  // The walking velocity before the touch, the velocity expected after it, and whether the sign of
  // y may come out either way.
  MonsterMovement movement;
  Xyz walking;
  Xyz expected;
  bool eitherSide;  // perpendicular turns pick a side by chance
};

class MoverCollisionTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(MoverCollisionTurn, TurnsByItsPatternsKindOfTurn) {
  MoverRoom t;
  t.addMonster("dalek", MonsterKind::dalek, GetParam().movement, Activation::on, {100, 100, 0});
  t.addBlock("wall", {111.9, 60, 0, 16, 100, 24});
  t.setVelocity("dalek", world::Velocity::walking, GetParam().walking);
  moverCollisionResponse(t.touch("dalek", "wall"));
  const Xyz walking = t.walking("dalek");
  const Xyz& expected = GetParam().expected;
  if (GetParam().eitherSide) {
    EXPECT_EQ(walking.x, expected.x);
    EXPECT_EQ(std::abs(walking.y), expected.y);
  } else {
    EXPECT_EQ(walking, expected);
  }
}

// backForth reverses; both diagonal patterns flip only x and keep y; clockwise turns +x into +y
// and anticlockwise into -y; the Xy4 patterns turn to ±y by chance; the towards patterns and
// forwards keep walking, and turnToPlayer stays still.
INSTANTIATE_TEST_SUITE_P(
    Patterns, MoverCollisionTurn,
    ::testing::Values(TurnCase{MonsterMovement::backForth, {0.03, 0, 0}, {-0.03, 0, 0}, false},
                      TurnCase{MonsterMovement::patrolRandomlyDiagonal, {0.02, 0.02, 0}, {-0.02, 0.02, 0}, false},
                      TurnCase{MonsterMovement::patrolRandomlyXy8, {0.02, -0.02, 0}, {-0.02, -0.02, 0}, false},
                      TurnCase{MonsterMovement::clockwise, {0.03, 0, 0}, {0, 0.03, 0}, false},
                      TurnCase{MonsterMovement::anticlockwise, {0.03, 0, 0}, {0, -0.03, 0}, false},
                      TurnCase{MonsterMovement::patrolRandomlyXy4, {0.03, 0, 0}, {0, 0.03, 0}, true},
                      TurnCase{MonsterMovement::patrolRandomlyXy4AndReverse, {0.03, 0, 0}, {0, 0.03, 0}, true},
                      TurnCase{MonsterMovement::forwards, {0.03, 0, 0}, {0.03, 0, 0}, false},
                      TurnCase{MonsterMovement::towardsOnShortestAxisXy4, {0.03, 0, 0}, {0.03, 0, 0}, false},
                      TurnCase{MonsterMovement::towardsAnalogue, {0.03, 0, 0}, {0.03, 0, 0}, false},
                      TurnCase{MonsterMovement::turnToPlayer, {0, 0, 0}, {0, 0, 0}, false}));

// A backForth dalek walking +x at 0.03 and already 0.1 px into the wall, so each touchWall is a
// touch on its +x side.
class MoverTurnFixture : public ::testing::Test {
 protected:
  MoverTurnFixture() {
    t.addMonster("dalek", MonsterKind::dalek, MonsterMovement::backForth, Activation::on, {100, 100, 0});
    t.addBlock("wall", {111.9, 60, 0, 16, 100, 24});
    t.setVelocity("dalek", world::Velocity::walking, {0.03, 0, 0});
  }
  // Each call stands for one 10 ms sub-step of touching, as the 140 ms count below assumes.
  void touchWall() { moverCollisionResponse(t.touch("dalek", "wall")); }

  MoverRoom t;
};

// The turn also resets durationOfTouch, which starts the wait before the next turn.
TEST_F(MoverTurnFixture, FacesTheWayItNowWalks) {
  touchWall();
  EXPECT_EQ(t.monster("dalek").facing, (Xyz{-1, 0, 0}));
  EXPECT_EQ(t.monster("dalek").durationOfTouch, 0);
}

// After the first turn, 14 more touches (140 ms) leave the walk reversed; the 15th reaches 150 ms
// and turns it back to +x.
TEST_F(MoverTurnFixture, TurnsAgainOnlyAfter150MsOfTouching) {
  touchWall();
  for (int touch = 0; touch < 14; ++touch) touchWall();  // 140 ms
  EXPECT_EQ(t.walking("dalek"), (Xyz{-0.03, 0, 0}));
  touchWall();
  EXPECT_EQ(t.walking("dalek"), (Xyz{0.03, 0, 0}));
}

// A mover that is not activated keeps its walk when it touches the wall.
TEST_F(MoverTurnFixture, ASwitchedOffMoverDoesNotTurn) {
  t.monster("dalek").activated = false;
  touchWall();
  EXPECT_EQ(t.walking("dalek"), (Xyz{0.03, 0, 0}));
}

// The ledge overlaps the dalek's top by 0.1 px, so the touch has no side face and the walk is left
// as it was.
TEST_F(MoverTurnFixture, TouchingFromAboveGivesNoSideToTurnFrom) {
  t.addBlock("ledge", {100, 100, 11.9, 12, 12, 12});
  moverCollisionResponse(t.touch("dalek", "ledge"));
  EXPECT_EQ(t.walking("dalek"), (Xyz{0.03, 0, 0}));
}

// With zero walking there is nothing to reverse, yet the facing still turns away from the wall.
TEST_F(MoverTurnFixture, AStoppedMoverTurnsItsFacing) {
  t.setVelocity("dalek", world::Velocity::walking, {});
  t.monster("dalek").facing = {1, 0, 0};
  touchWall();
  EXPECT_EQ(t.monster("dalek").facing, (Xyz{-1, 0, 0}));
}

// After a perpendicular turn, the facing must lie on the new line of walking, pointing either
// along it or back against it.
TEST(MoverTurnAndReverse, WalksSidewaysAndFacesAlongOrAgainstIt) {
  MoverRoom t;
  t.addMonster("turtle", MonsterKind::turtle, MonsterMovement::patrolRandomlyXy4AndReverse, Activation::on,
               {100, 100, 0}, world::DirectionXy4::right);
  t.addBlock("wall", {111.9, 60, 0, 16, 100, 24});
  t.setVelocity("turtle", world::Velocity::walking, {0.03, 0, 0});
  moverCollisionResponse(t.touch("turtle", "wall"));
  const Xyz along = world::unitVector(t.walking("turtle"));
  const Xyz& facing = t.monster("turtle").facing;
  EXPECT_TRUE(facing == along || facing == world::scaleXyz(along, -1));
}

// movementZ is the z part of the touch's movement; expected is the bot's walk after the touch.
struct TripWireStopCase {
  double movementZ;
  Xyz expected;
};

class MoverTripWireStop : public ::testing::TestWithParam<TripWireStopCase> {};

// A bot walking +x at 0.05 stops when it touches something level or while rising, and keeps
// walking when the touch happens while it is coming down.
TEST_P(MoverTripWireStop, StopsOnHittingSomethingUnlessComingDown) {
  MoverRoom t;
  t.addMonster("bot", MonsterKind::homingBot, MonsterMovement::towardsTrippedOnAxisXy4, Activation::on,
               {100, 100, 0});
  t.addBlock("wall", {111.9, 60, 0, 16, 100, 24});
  t.setVelocity("bot", world::Velocity::walking, {0.05, 0, 0});
  moverCollisionResponse(t.touch("bot", "wall", {0.5, 0, GetParam().movementZ}));
  EXPECT_EQ(t.walking("bot"), GetParam().expected);
}

// Cases z 0 and 0.2 stop the bot; z -0.2 leaves its walk unchanged.
INSTANTIATE_TEST_SUITE_P(Movements, MoverTripWireStop,
                         ::testing::Values(TripWireStopCase{0, {}}, TripWireStopCase{0.2, {}},
                                           TripWireStopCase{-0.2, {0.05, 0, 0}}));

}  // namespace
}  // namespace twinnel::sim
