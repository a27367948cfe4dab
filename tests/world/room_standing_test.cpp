/*
 * Tests the standing relation between items. startStandingOn and stopStandingOn link a rider's
 * free->standingOn to its support's state.stoodOnBy and must keep both sides consistent, with
 * previousStandingOn remembering the last support. isStandingOn is a geometry probe, driven here
 * by a table of boxes, support types and the z of the gravity velocity. findSupport picks one
 * support from a candidate list, first by collision priority, then by size of overlap, then by
 * candidate order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "room_fixtures.h"
#include "world/error.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"

namespace twinnel::world {
namespace {

using testing::makeItem;

// The wall refuses riders. The error names both ids, and the failed call must leave nothing in the
// wall's stoodOnBy.
TEST(Standing, StandingOnARiderRefusingItemFailsWithItsMessage) {
  LiveRoom room;
  const ItemHandle wall = addItemToRoom(room, makeItem("wall@1", ItemType::wall, {-16, 0, 0, 16, 128, 9999}));
  const ItemHandle zozo = addItemToRoom(room, makeItem("zozo", ItemType::zozo, {0, 0, 0, 12, 12, 12}));
  try {
    startStandingOn(room, zozo, wall);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "zozo can't stand on wall@1 - its standingOn is not extensible");
  }
  EXPECT_TRUE(room.item(wall).state.stoodOnBy.empty());
}

TEST(Standing, StartAndStopKeepBothSidesConsistent) {
  LiveRoom room;
  // roomTime 40 is what stopping writes into the support's stoodOnUntilRoomTime.
  room.roomTime = 40;
  const ItemHandle first = addItemToRoom(room, makeItem("f1", ItemType::floor, {0, 0, -36, 32, 32, 36}));
  const ItemHandle second = addItemToRoom(room, makeItem("f2", ItemType::floor, {32, 0, -36, 32, 32, 36}));
  const ItemHandle zozo = addItemToRoom(room, makeItem("zozo", ItemType::zozo, {0, 0, 0, 12, 12, 12}));
  startStandingOn(room, zozo, first);
  // Starting on a second support without stopping first moves the rider over and records the first
  // support as previousStandingOn.
  startStandingOn(room, zozo, second);
  EXPECT_EQ(room.item(zozo).free->standingOn, second);
  EXPECT_EQ(room.handleOf(room.item(zozo).free->previousStandingOn), first);
  // Stopping clears standingOn, makes the support just left the previous one, and empties that
  // support's rider list.
  stopStandingOn(room, zozo);
  EXPECT_EQ(room.item(zozo).free->standingOn, kNoItem);
  EXPECT_EQ(room.handleOf(room.item(zozo).free->previousStandingOn), second);
  EXPECT_TRUE(room.item(second).state.stoodOnBy.empty());
  EXPECT_EQ(room.item(second).state.stoodOnUntilRoomTime, 40);
  stopStandingOn(room, zozo);  // standing on nothing: nothing changes
  EXPECT_EQ(room.handleOf(room.item(zozo).free->previousStandingOn), second);
}

// above is the rider's box and below the candidate support's box. gravityZ is the z component of
// the rider's gravity velocity, and standing is the expected answer.
struct StandingCase {
  const char* name;
  Box above;
  Box below;
  ItemType belowType;
  double gravityZ;
  bool standing;
};

class IsStandingOn : public ::testing::TestWithParam<StandingCase> {};

TEST_P(IsStandingOn, FollowsTheProbes) {
  const StandingCase& c = GetParam();
  LiveItem a = makeItem("a", ItemType::zozo, c.above);
  // A positive z here means the rider is moving up, and a moving-up rider is not standing on
  // anything.
  a.state.vels.set(Velocity::gravity, {0, 0, c.gravityZ});
  const LiveItem b = makeItem("b", c.belowType, c.below);
  EXPECT_EQ(isStandingOn(a, b), c.standing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsStandingOn,
    ::testing::Values(
        StandingCase{"restingExactly", {0, 0, 12, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::block, 0, true},
        // The support's top may lie up to the tolerance inside the item, and a hair below it.
        StandingCase{"sunkWithinTolerance", {0, 0, 11.9991, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::block, 0, true},
        StandingCase{"sunkTooFar", {0, 0, 11.9989, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::block, 0, false},
        StandingCase{"hoveringAHair", {0, 0, 12.00005, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::block, 0, true},
        StandingCase{"hovering", {0, 0, 12.0002, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::block, 0, false},
        StandingCase{"footprintsOnlyTouch", {16, 0, 12, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::block, 0, false},
        StandingCase{"rising", {0, 0, 12, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::block, 0.1, false},
        StandingCase{"falling", {0, 0, 12, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::block, -0.1, true},
        StandingCase{"nonColliding", {0, 0, 12, 12, 12, 12}, {0, 0, 0, 16, 16, 12}, ItemType::bubbles, 0, false},
        StandingCase{"doorPortalLetsCharactersThrough", {0, 0, 12, 12, 12, 12}, {0, 0, 0, 16, 16, 12},
                     ItemType::portal, 0, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// An item whose box lies exactly on its own top is still not standing on itself.
TEST(IsStandingOnSelf, AnItemDoesNotStandOnItself) {
  const LiveItem a = makeItem("a", ItemType::pushableBlock, {0, 0, 0, 16, 16, 12});
  EXPECT_FALSE(isStandingOn(a, a));
}

// The zozo is added first and is never a candidate. Candidates keep the order they were added in,
// which findSupport uses to break ties.
struct SupportFixture {
  LiveRoom room;
  ItemHandle zozo;
  std::vector<ItemHandle> candidates;

  explicit SupportFixture(const Box& character) {
    zozo = addItemToRoom(room, makeItem("zozo", ItemType::zozo, character));
  }
  ItemHandle add(const char* id, ItemType type, const Box& box) {
    const ItemHandle handle = addItemToRoom(room, makeItem(id, type, box));
    candidates.push_back(handle);
    return handle;
  }
  ItemHandle support() const { return findSupport(room, zozo, candidates); }
};

// The zozo spans x 10..22. The block overlaps it over 10..20 and the floor only over 20..22, yet
// the floor wins on priority.
TEST(FindSupport, LowerPriorityWinsOverOverlap) {
  SupportFixture f({10, 0, 0, 12, 12, 12});
  f.add("block", ItemType::pushableBlock, {4, 0, -12, 16, 16, 12});
  const ItemHandle floor = f.add("floor", ItemType::floor, {20, 0, -36, 32, 32, 36});
  EXPECT_EQ(f.support(), floor);
}

// f1 ends at x = 10, the zozo's left edge, so it only touches. f2 covers 12..22, so the larger
// overlap goes to f2.
TEST(FindSupport, EqualPriorityTakesTheLargerOverlap) {
  SupportFixture f({10, 0, 0, 12, 12, 12});
  f.add("f1", ItemType::floor, {-22, 0, -36, 32, 32, 36});
  const ItemHandle larger = f.add("f2", ItemType::floor, {12, 0, -36, 32, 32, 36});
  EXPECT_EQ(f.support(), larger);
}

// f1 covers 10..16 and f2 covers 16..22, six pixels each. On that tie the candidate added first
// wins.
TEST(FindSupport, EqualOverlapTakesTheEarlierCandidate) {
  SupportFixture f({10, 0, 0, 12, 12, 12});
  const ItemHandle first = f.add("f1", ItemType::floor, {-16, 0, -36, 32, 32, 36});
  f.add("f2", ItemType::floor, {16, 0, -36, 32, 32, 36});
  EXPECT_EQ(f.support(), first);
}

TEST(FindSupport, NoneWhenRisingOrUnsupported) {
  // Resting 5 above the floor's top is far beyond the hover tolerance.
  SupportFixture f({10, 0, 5, 12, 12, 12});
  f.add("floor", ItemType::floor, {0, 0, -36, 32, 32, 36});
  EXPECT_EQ(f.support(), kNoItem);
  SupportFixture rising({10, 0, 0, 12, 12, 12});
  rising.add("floor", ItemType::floor, {0, 0, -36, 32, 32, 36});
  // The same resting box with an upward gravity z of 0.2 also finds no support.
  rising.room.item(rising.zozo).state.vels.set(Velocity::gravity, {0, 0, 0.2});
  EXPECT_EQ(rising.support(), kNoItem);
}

}  // namespace
}  // namespace twinnel::world
