/*
 * Tests liftMechanic on lifts built by MoverRoom::addLift, which places a lift at its bottom
 * height in blocks. tickLift runs the mechanic, which stores the lift velocity and advances room
 * time, and then moves the lift by its velocities, so touches and carrying happen as in play. The
 * checks cover the speed constants, acceleration, braking near each end, the final creep, turning
 * round, a NaN velocity, and carrying a crate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mover_fixtures.h"
#include "world/error.h"

// Lifts: speeding up, braking to a stop at each end, and turning round there.

namespace twinnel::sim {
namespace {

using testing::MoverRoom;
using world::Velocity;
using world::VerticalDirection;

double liftSpeed(MoverRoom& t) { return t.velocity("lift", Velocity::lift).z; }

void tickLift(MoverRoom& t) {
  t.runMechanic("lift", liftMechanic);
  t.moveByVelocities("lift");
}

TEST(LiftConstants, BrakeFromFullSpeedOverAbout72Pixels) {
  EXPECT_DOUBLE_EQ(kLiftMaxSpeed, 0.0612);
  EXPECT_DOUBLE_EQ(kLiftAccel, 0.000026);
  // The braking distance is v² / 2a = 0.0612² / (2 × 0.000026) ≈ 72.03 px.
  EXPECT_NEAR(kLiftBrakingDistance, 72.03, 0.01);
}

TEST(LiftMotion, ALongLiftAcceleratesThenBrakesThenCreepsToTheTopAndTurns) {
  MoverRoom t;
  t.addLift("lift", 0, 11);
  double speedAt60 = 0;
  double firstBrakingSpeed = 0;
  double lastSpeedUp = 0;
  int steps = 0;
  while (t.lift("lift").direction == VerticalDirection::up && steps++ < 10'000) {
    const double z = t.box("lift").z;
    tickLift(t);
    // Records the speed on the tick that first crosses z 60. From rest that is about √(2 ×
    // 0.000026 × 60) ≈ 0.0559.
    if (z < 60 && speedAt60 == 0 && t.box("lift").z >= 60) speedAt60 = liftSpeed(t);
    // The top of 11 blocks is at 132 px. The speed on entering the braking distance should still
    // be the maximum.
    if (132 - z <= kLiftBrakingDistance && firstBrakingSpeed == 0) firstBrakingSpeed = liftSpeed(t);
    if (t.lift("lift").direction == VerticalDirection::up) lastSpeedUp = liftSpeed(t);
    EXPECT_LE(liftSpeed(t), kLiftMaxSpeed + 1e-12);
  }
  EXPECT_NEAR(speedAt60, 0.056, 0.0005);
  EXPECT_NEAR(firstBrakingSpeed, 0.0612, 0.0005);
  // The last upward tick moves at exactly the creep speed before the lift turns.
  EXPECT_DOUBLE_EQ(lastSpeedUp, kLiftCreepSpeed);
  EXPECT_EQ(t.lift("lift").direction, VerticalDirection::down);
  EXPECT_NEAR(t.box("lift").z, 132, 0.02);
}

TEST(LiftMotion, AShortLiftStartsEachLegAtItsBrakingSpeed) {
  MoverRoom t;
  t.addLift("lift", 0, 5);
  tickLift(t);
  // The whole leg is 60 px, shorter than the braking distance, so the first tick's speed is
  // already √(2 × a × 60).
  EXPECT_DOUBLE_EQ(liftSpeed(t), std::sqrt(2 * kLiftAccel * 60));
}

TEST(LiftMotion, GoingDownAcceleratesDownwardsAndTurnsUpAtTheBottom) {
  MoverRoom t;
  t.addLift("lift", 0, 11);
  t.place("lift", {40, 40, 132});
  t.lift("lift").direction = VerticalDirection::down;
  tickLift(t);
  // From rest, one tick downward gives −a × dt.
  EXPECT_DOUBLE_EQ(liftSpeed(t), -kLiftAccel * t.dt);
  int steps = 0;
  while (t.lift("lift").direction == VerticalDirection::down && steps++ < 10'000) tickLift(t);
  EXPECT_NEAR(t.box("lift").z, 0, 0.02);
}

TEST(LiftMotion, ALiftWithNoTravelStaysPut) {
  MoverRoom t;
  t.addLift("lift", 2, 2);
  t.place("lift", {40, 40, 24});
  tickLift(t);
  EXPECT_EQ(liftSpeed(t), 0);
}

TEST(LiftMotion, ABadVelocityEndsTheFrame) {
  MoverRoom t;
  t.addLift("lift", 0, 11);
  // A NaN lift velocity makes the mechanic throw an Error instead of moving.
  t.setVelocity("lift", Velocity::lift, {0, 0, std::nan("")});
  MechanicsContext context = t.moverContext();
  try {
    liftMechanic(context, t.handle("lift"));
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "velocity is NaN");
  }
}

TEST(LiftMotion, CarriesWhatStandsOnIt) {
  MoverRoom t;
  t.addLift("lift", 0, 2);
  t.addDescribed("crate", world::ItemType::portableBlock, world::PortableBlockConfig{}, {42, 42, 12, 12, 12, 12});
  for (int step = 0; step < 50; ++step) tickLift(t);
  // Fifty ticks upward keep the crate on the lift's top, 12 px above its base.
  EXPECT_NEAR(t.box("crate").z, t.box("lift").z + 12, 1e-9);
  EXPECT_GT(t.box("lift").z, 0);
}

}  // namespace
}  // namespace twinnel::sim
