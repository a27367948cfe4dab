/*
 * Tests moveItem through the TestRoom fixture, whose move, settle, box and standingOn helpers wrap
 * the move and report results per item id. Each test builds a tiny room of boxes given as x, y, z,
 * width, depth, height and then checks positions, what an item stands on, the "mover>touched"
 * strings collected in touches.seen, and the collidedWith and actedOnAt records. Together they fix
 * the rules of a move: fixed items back the mover out, free blocks share the overlap, and lifts
 * carry only characters. They also cover the limit on pushing chains, the order in which overlaps
 * are resolved, and what happens when a touch handler removes an item partway through a move. The
 * last test calls resolutionVector directly.
 */
#include "sim/move_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim_fixtures.h"
#include "world/geometry/printing.h"

namespace twinnel::sim {
namespace {

using testing::TestRoom;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using world::ItemType;

TEST(MoveItemTest, FallingOntoAFloorStopsExactlyOnItsTopAndStandsOnIt) {
  TestRoom t;
  t.add("floor", ItemType::floor, {0, 0, 0, 64, 64, 12});
  // The floor's top is at 0 + 12 = 12, so a fall of 1 from 12.5 would end at 11.5. The 0.5 overlap
  // is resolved upward, leaving zozo at exactly 12 and on the floor.
  t.add("zozo", ItemType::zozo, {20, 20, 12.5, 12, 12, 12});

  // The move returns false here, where the fall is cut short.
  EXPECT_FALSE(t.move("zozo", {0, 0, -1}));

  EXPECT_EQ(t.box("zozo").z, 12);
  EXPECT_EQ(t.standingOn("zozo"), "floor");
  EXPECT_THAT(t.touches.seen, ElementsAre("zozo>floor"));
  EXPECT_THAT(t.item("zozo").free->collidedWith.by, ElementsAre(t.room.refTo(t.handle("floor"))));
}

TEST(MoveItemTest, WalkingOnAFloorTouchesNothing) {
  TestRoom t;
  t.add("floor", ItemType::floor, {0, 0, 0, 64, 64, 12});
  t.add("zozo", ItemType::zozo, {20, 20, 12, 12, 12, 12});
  // After settle, zozo already stands on the floor, so sliding along its top produces no touch at
  // all.
  t.settle();

  for (int step = 0; step < 5; ++step) t.move("zozo", {0.5, 0, 0});

  EXPECT_THAT(t.touches.seen, IsEmpty());
  // Five steps of 0.5 from x 20 give the full 22.5, with nothing held back.
  EXPECT_EQ(t.box("zozo").x, 22.5);
  EXPECT_EQ(t.box("zozo").z, 12);
}

TEST(MoveItemTest, NoDisplacementDoesNothing) {
  TestRoom t;
  const auto zozo = t.add("zozo", ItemType::zozo, {0, 0, 0, 12, 12, 12});
  const double progression = t.room.item(zozo).state.movedOrResizedOnProgression;

  EXPECT_FALSE(t.move("zozo", {0, 0, 0}));

  EXPECT_EQ(t.room.item(zozo).state.movedOrResizedOnProgression, progression);
  // A zero displacement neither counts as a move nor stamps the item as acted on: actedOnAt keeps
  // kNever.
  EXPECT_EQ(t.room.item(zozo).state.actedOnAt.roomTime, world::kNever);
}

TEST(MoveItemTest, MarksTheMoverAndWhatItTouchedAsActedOn) {
  TestRoom t;
  t.room.roomTime = 40;
  // Zozo's right face is at 6 + 12 = 18, flush with the fixed block, so a step of 0.5 overlaps it
  // by 0.5 and is undone entirely (x stays 6).
  t.add("zozo", ItemType::zozo, {6, 20, 12, 12, 12, 12});
  t.add("block", ItemType::block, {18, 18, 12, 16, 16, 12});

  t.move("zozo", {0.5, 0, 0});

  const world::ActedOnAt& mover = t.item("zozo").state.actedOnAt;
  EXPECT_EQ(mover.roomTime, 40);
  EXPECT_THAT(mover.by, IsEmpty());
  // The contact was sideways, so only the XY flag is set.
  EXPECT_TRUE(mover.actedInXY);
  EXPECT_FALSE(mover.actedInZ);
  const world::ActedOnAt& touched = t.item("block").state.actedOnAt;
  EXPECT_EQ(touched.roomTime, 40);
  // The record is kept on both sides: the mover's by list stays empty, and the touched block lists
  // the mover.
  EXPECT_THAT(touched.by, ElementsAre(t.room.refTo(t.handle("zozo"))));
  EXPECT_EQ(t.box("zozo").x, 6);
}

TEST(MoveItemTest, WalkingIntoAFreeBlockMovesBothAtSixtyPercent) {
  TestRoom t;
  t.add("floor", ItemType::floor, {0, 0, 0, 96, 64, 12});
  t.add("zozo", ItemType::zozo, {6, 20, 12, 12, 12, 12});
  t.add("block", ItemType::pushableBlock, {18, 18, 12, 16, 16, 12});
  t.settle();

  // Each step the block takes 60 % of the overlap and the walker gives way by the other 40 %.
  t.move("zozo", {0.5, 0, 0});
  // Worked numbers for the first step: the overlap is 0.5, the block moves 0.3 to 18.3, and zozo
  // moves 0.5 then gives back 0.2, ending at 6.3.
  EXPECT_NEAR(t.box("block").x, 18.3, 1e-9);
  EXPECT_NEAR(t.box("zozo").x, 6.3, 1e-9);

  for (int step = 1; step < 10; ++step) t.move("zozo", {0.5, 0, 0});
  // Ten such steps move the block 10 × 0.3 = 3 and zozo 3 as well, and the block stays on the
  // floor at z 12.
  EXPECT_NEAR(t.box("block").x, 21, 1e-9);
  EXPECT_NEAR(t.box("zozo").x, 9, 1e-9);
  EXPECT_EQ(t.box("block").z, 12);
}

TEST(MoveItemTest, RecordsNewContactsOnBothFreeItemsOnlyWhenTheyBegin) {
  TestRoom t;
  t.add("floor", ItemType::floor, {0, 0, 0, 96, 64, 12});
  // Starting at 5.75 leaves a 0.25 gap to the block at 18, so the first 0.5 step makes a fresh
  // contact.
  const auto zozo = t.add("zozo", ItemType::zozo, {5.75, 20, 12, 12, 12, 12});
  const auto block = t.add("block", ItemType::pushableBlock, {18, 18, 12, 16, 16, 12});
  t.settle();
  t.room.roomTime = 10;

  t.move("zozo", {0.5, 0, 0});
  EXPECT_EQ(t.item("zozo").free->collidedWith.roomTime, 10);
  EXPECT_THAT(t.item("zozo").free->collidedWith.by, ElementsAre(t.room.refTo(block)));
  EXPECT_THAT(t.item("block").free->collidedWith.by, ElementsAre(t.room.refTo(zozo)));

  // Pressing on against the block it already touches is no new contact.
  t.room.roomTime = 20;
  t.move("zozo", {0.5, 0, 0});
  // collidedWith.roomTime stays at 10 for both items, which shows the contact record is not
  // refreshed while the contact goes on.
  EXPECT_EQ(t.item("zozo").free->collidedWith.roomTime, 10);
  EXPECT_EQ(t.item("block").free->collidedWith.roomTime, 10);
}

struct RiderLiftCase {
  const char* name;
  ItemType rider;
  double liftRise;
  double riderRise;
};

class LiftTest : public ::testing::TestWithParam<RiderLiftCase> {};

TEST_P(LiftTest, CarriesCharactersFullyButIsHeldBackByBlocksAndPlatforms) {
  const RiderLiftCase& c = GetParam();
  TestRoom t;
  t.add("lift", ItemType::lift, {0, 0, 0, 12, 12, 12});
  t.add("rider", c.rider, {0, 0, 12, 12, 12, 12});
  t.settle();
  // The rider must start standing on the lift, or the case would test a plain push instead of
  // carrying.
  ASSERT_EQ(t.standingOn("rider"), "lift");

  t.move("lift", {0, 0, 1});

  // A character rides along, ending at 12 + 1. A pushable block or moving platform on top holds
  // the whole lift at 0 instead.
  EXPECT_EQ(t.box("lift").z, c.liftRise);
  EXPECT_EQ(t.box("rider").z, 12 + c.riderRise);
}

INSTANTIATE_TEST_SUITE_P(Riders, LiftTest,
                         ::testing::Values(RiderLiftCase{"character", ItemType::zozo, 1, 1},
                                           RiderLiftCase{"pushableBlock", ItemType::pushableBlock, 0, 0},
                                           RiderLiftCase{"movingPlatform", ItemType::movingPlatform, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class PushChainTest : public ::testing::Test {
 protected:
  // A walker at the start of a row of touching blocks on a floor.
  void build(int blocks) {
    t.add("floor", ItemType::floor, {0, 0, 0, 400, 64, 12});
    t.add("zozo", ItemType::zozo, {4, 20, 12, 12, 12, 12});
    for (int index = 1; index <= blocks; ++index) {
      // Blocks 16 wide placed at 16 × index touch end to end, and zozo's right face at 4 + 12 = 16
      // touches block1.
      t.add(id(index), ItemType::pushableBlock, {16.0 * index, 18, 12, 16, 16, 12});
    }
    t.settle();
  }
  static std::string id(int index) { return "block" + std::to_string(index); }

  TestRoom t;
};

TEST_F(PushChainTest, EightBlocksAllMove) {
  build(8);
  t.move("zozo", {0.5, 0, 0});
  for (int index = 1; index <= 8; ++index) EXPECT_GT(t.box(id(index)).x, 16.0 * index) << id(index);
}

TEST_F(PushChainTest, OnePushReachesOnlyTheFirstEightOfNine) {
  build(9);
  const double lastProgression = t.item(id(9)).state.movedOrResizedOnProgression;
  const double eighthProgression = t.item(id(8)).state.movedOrResizedOnProgression;

  t.move("zozo", {0.5, 0, 0});

  EXPECT_GT(t.item(id(8)).state.movedOrResizedOnProgression, eighthProgression);
  // The eighth block's progression stamp changes but the ninth's does not, so one push reaches
  // eight blocks and no further.
  EXPECT_EQ(t.item(id(9)).state.movedOrResizedOnProgression, lastProgression);
  // The unmoved ninth holds the whole row, and the walker, where they were.
  EXPECT_EQ(t.box(id(9)).x, 144);
  EXPECT_NEAR(t.box(id(1)).x, 16, 1e-9);
  // The ninth block never moved, so block1 and zozo end at their starting x of 16 and 4 despite
  // the push.
  EXPECT_NEAR(t.box("zozo").x, 4, 1e-9);
}

TEST(MoveItemTest, ResolvesByPriorityThenNearnessThenId) {
  TestRoom t;
  t.add("zozo", ItemType::zozo, {0, 0, 0, 12, 12, 12});
  t.add("p0", ItemType::particle, {11.5, 4, 4, 4, 4, 4});
  t.add("p2", ItemType::particle, {11, 4, 4, 4, 4, 4});
  // p1 is only 0.00005 farther than p2, yet the test expects it first. That gap counts as a tie,
  // and the ids decide.
  t.add("p1", ItemType::particle, {11.00005, 4, 4, 4, 4, 4});
  t.add("bubbles", ItemType::bubbles, {12, 4, 4, 4, 4, 4});

  t.move("zozo", {0.5, 0, 0});

  // Bubbles come first whatever their distance, the nearer particles follow, and p0, whose centre
  // is farthest, comes last.
  EXPECT_THAT(t.touches.seen, ElementsAre("zozo>bubbles", "zozo>p1", "zozo>p2", "zozo>p0"));
  // None of these items stops zozo: it keeps the whole 0.5.
  EXPECT_EQ(t.box("zozo").x, 0.5);
}

// Takes an item out of the room as soon as it is touched or touches something.
class RemovingTouches : public TouchHandler {
 public:
  // When removeMover is true, the handler removes the item that moved; otherwise it removes the
  // item that was touched.
  explicit RemovingTouches(bool removeMover) : removeMover_(removeMover) {}
  void handleTouch(const Touch& touch) override {
    // Counts calls so tests can check how many touches were reported before removal cut the move
    // short.
    ++count;
    world::removeItemFromRoom(touch.room, removeMover_ ? touch.mover : touch.touched);
  }
  int count = 0;

 private:
  bool removeMover_;
};

TEST(MoveItemTest, StopsWhenTheMoverLeavesTheRoom) {
  TestRoom t;
  t.add("zozo", ItemType::zozo, {0, 0, 0, 12, 12, 12});
  t.add("a", ItemType::block, {12, 0, 0, 12, 12, 12});
  // Block b overlaps block a, so zozo's step would touch both. The test expects only one touch,
  // because zozo is gone after the first.
  t.add("b", ItemType::block, {12.2, 0, 0, 12, 12, 12});
  RemovingTouches touches(true);
  MoveContext context{t.room, t.dt, &touches, t.scratch};

  EXPECT_FALSE(moveItem(context, t.handle("zozo"), {0.5, 0, 0}));

  EXPECT_EQ(touches.count, 1);
  // The id no longer resolves to a handle once the item has left the room.
  EXPECT_EQ(t.handle("zozo"), world::kNoItem);
}

TEST(MoveItemTest, DoesNotResolveAgainstAnItemThatLeftTheRoom) {
  TestRoom t;
  t.add("zozo", ItemType::zozo, {0, 0, 0, 12, 12, 12});
  t.add("pickup", ItemType::pickup, {12, 0, 0, 12, 12, 12});
  RemovingTouches touches(false);
  MoveContext context{t.room, t.dt, &touches, t.scratch};

  moveItem(context, t.handle("zozo"), {0.5, 0, 0});

  EXPECT_EQ(touches.count, 1);
  // The pickup is removed during its touch, so zozo is not pushed back and keeps the full 0.5.
  EXPECT_EQ(t.box("zozo").x, 0.5);
}

TEST(ResolutionVectorTest, BacksAPusherOutAlongItsPath) {
  // Coming in diagonally, the pusher leaves the way it came rather than sliding along the face.
  const world::Box start{0, 0, 0, 12, 12, 12};
  const world::Box now{0.5, 0.5, 0, 12, 12, 12};
  const world::Box block{12, 2, 0, 16, 16, 12};
  // With false, only the 0.5 x overlap is undone, which is the shallow axis. With true, both the x
  // and y parts of the 0.5, 0.5 step are reversed.
  EXPECT_EQ(resolutionVector(start, now, block, false), (world::Xyz{-0.5, 0, 0}));
  const world::Xyz back = resolutionVector(start, now, block, true);
  EXPECT_NEAR(back.x, -0.5, 1e-9);
  EXPECT_NEAR(back.y, -0.5, 1e-9);
}

}  // namespace
}  // namespace twinnel::sim
