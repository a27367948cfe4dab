/*
 * Checks that applyRiderMotion queues a support's sideways movement on its rider as latent
 * movement, and that replayLatentMovement carries it out later. The order matters: StepStart
 * records the room, the platform moves, and only then are the rider's entries computed from the
 * difference. Each test then advances room time and replays, as a tick would.
 */
#include "sim/rider_motion.h"

#include <gtest/gtest.h>

#include "sim_fixtures.h"

namespace twinnel::sim {
namespace {

using testing::TestRoom;
using world::ItemType;

// A block on a moving platform; the platform moves one pixel along x in the sub-step that ends
// at room time 10.
class RiderMotionTest : public ::testing::Test {
 protected:
  // settle puts the block on the platform; the start is recorded at room time 10, before the 1 px
  // move, so applyRiderMotion sees that move.
  void SetUp() override {
    t.add("platform", ItemType::movingPlatform, {0, 0, 0, 16, 16, 12});
    t.add("block", ItemType::pushableBlock, {0, 0, 12, 16, 16, 12});
    t.settle();
    t.room.roomTime = 10;
    StepStart start;
    start.record(t.room);
    t.move("platform", {1, 0, 0});
    applyRiderMotion(t.room, t.dt, start);
  }

  // Advances to the room time and replays the block's due motion, as its tick does.
  void tickTo(double roomTime) {
    t.room.roomTime = roomTime;
    MoveContext context = t.context();
    replayLatentMovement(context, t.handle("block"));
  }

  TestRoom t;
};

// 1 px over a 10 ms sub-step gives velocity 0.1; the entry runs from 90 to 100, 80 ms after the
// sub-step from 0 to 10, and is tied to the platform.
TEST_F(RiderMotionTest, SchedulesTheSupportsSidewaysMotion) {
  const auto& pending = t.item("block").free->latentMovement;
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].startAtRoomTime, 90);
  EXPECT_EQ(pending[0].endAtRoomTime, 100);
  EXPECT_EQ(pending[0].velocity, (world::Xyz{0.1, 0, 0}));
  EXPECT_EQ(pending[0].fromStandingOn, t.room.refTo(t.handle("platform")));
}

// Nothing moves before 100; at 100 the whole pixel is applied, the queue empties, and actedOnAt
// names the platform as the mover.
TEST_F(RiderMotionTest, FollowsEightyMillisecondsLate) {
  for (double time = 20; time <= 90; time += 10) {
    tickTo(time);
    EXPECT_EQ(t.box("block").x, 0) << time;
  }
  tickTo(100);
  EXPECT_DOUBLE_EQ(t.box("block").x, 1);
  EXPECT_TRUE(t.item("block").free->latentMovement.empty());
  EXPECT_EQ(t.item("block").state.actedOnAt.by, std::vector{t.room.refTo(t.handle("platform"))});
}

// At 95 half the window has passed, 5 × 0.1 = 0.5 px; the tick at 105 adds the rest and ends the
// entry.
TEST_F(RiderMotionTest, SplitsMotionAcrossSubSteps) {
  tickTo(95);
  EXPECT_DOUBLE_EQ(t.box("block").x, 0.5);
  tickTo(105);
  EXPECT_DOUBLE_EQ(t.box("block").x, 1);
  EXPECT_TRUE(t.item("block").free->latentMovement.empty());
}

// Once the block stops standing on the platform, its pending entry is dropped and never applied.
TEST_F(RiderMotionTest, DropsMotionWhenTheRiderIsLiftedOff) {
  tickTo(50);
  world::stopStandingOn(t.room, t.handle("block"));
  tickTo(100);
  EXPECT_EQ(t.box("block").x, 0);
  EXPECT_TRUE(t.item("block").free->latentMovement.empty());
}

// Only sideways movement is queued, so a platform dropping 1 px in z leaves no entry.
TEST(ApplyRiderMotionTest, IgnoresVerticalMotion) {
  TestRoom t;
  t.add("platform", ItemType::movingPlatform, {0, 0, 0, 16, 16, 12});
  t.add("block", ItemType::pushableBlock, {0, 0, 12, 16, 16, 12});
  t.settle();
  StepStart start;
  start.record(t.room);
  t.move("platform", {0, 0, -1});
  applyRiderMotion(t.room, t.dt, start);
  EXPECT_TRUE(t.item("block").free->latentMovement.empty());
}

}  // namespace
}  // namespace twinnel::sim
