/*
 * Checks that snapToPixels rounds an item's position to whole pixels on each axis that nothing
 * moved in the current sub-step. An item is left where it is when rounding would push it into a
 * solid neighbour. "Moved" means actedOnAt is stamped with the current room time, on the axes its
 * flags mark.
 */
#include "sim/snap_to_pixels.h"

#include <optional>

#include <gtest/gtest.h>

#include "sim_fixtures.h"
#include "world/geometry/boxes.h"
#include "world/geometry/printing.h"

namespace twinnel::sim {
namespace {

using testing::TestRoom;
using world::Box;
using world::ItemType;
using world::Xyz;

// The actedIn flags mark the block as moved on those axes at the current room time.
struct SnapCase {
  const char* name;
  Xyz position;
  bool actedInXY;
  bool actedInZ;
  std::optional<ItemType> neighbour;  // at x 26.75, where the item would reach when rounded up
  Xyz expected;
};

class SnapToPixelsTest : public ::testing::TestWithParam<SnapCase> {};

// The block is 16 wide, so at x 10.5 it reaches 26.5; rounded up to 11 it would reach 27, past a
// neighbour at 26.75.
TEST_P(SnapToPixelsTest, RoundsItemsNothingMovedWhereTheyFit) {
  const SnapCase& c = GetParam();
  TestRoom t;
  t.room.roomTime = 30;
  t.add("block", ItemType::pushableBlock, world::boxFrom(c.position, {16, 16, 12}));
  if (c.neighbour) t.add("neighbour", *c.neighbour, {26.75, 0, 0, 16, 16, 12});
  // Stamping with room time 30 makes the mark belong to the current sub-step.
  if (c.actedInXY || c.actedInZ) {
    world::ActedOnAt& acted = t.item("block").state.actedOnAt;
    acted = {t.room.roomTime, {}, c.actedInXY, c.actedInZ};
  }

  snapToPixels(t.room, t.scratch.neighbourhood);

  EXPECT_EQ(world::boxPosition(t.box("block")), c.expected);
}

// Halves round toward +x, so -10.5 becomes -10; an axis marked as moved keeps its fraction; a
// block neighbour blocks the round-up, while a particle does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapToPixelsTest,
    ::testing::Values(SnapCase{"halfRoundsUp", {10.5, 0, 0}, false, false, {}, {11, 0, 0}},
                      SnapCase{"negativeHalfRoundsUp", {-10.5, 0, 0}, false, false, {}, {-10, 0, 0}},
                      SnapCase{"eachAxis", {1.4, 3.6, 12.5}, false, false, {}, {1, 4, 13}},
                      SnapCase{"movedSideways", {10.5, 0, 0}, true, false, {}, {10.5, 0, 0}},
                      SnapCase{"movedVerticallyKeepsItsHeight", {10.5, 0, 12.5}, false, true, {}, {11, 0, 12.5}},
                      SnapCase{"onlyItsHeightIsOff", {10, 0, 12.5}, false, true, {}, {10, 0, 12.5}},
                      SnapCase{"solidInTheWay", {10.5, 0, 0}, false, false, ItemType::block, {10.5, 0, 0}},
                      SnapCase{"nonSolidNeighbour", {10.5, 0, 0}, false, false, ItemType::particle, {11, 0, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A mark from room time 20 is older than 30, so both axes round and x becomes 11.
TEST(SnapToPixelsPassTest, ActedOnInAnEarlierStepCountsAsUntouched) {
  TestRoom t;
  t.room.roomTime = 30;
  t.add("block", ItemType::pushableBlock, {10.5, 0, 0, 16, 16, 12});
  t.item("block").state.actedOnAt = {20, {}, true, true};
  snapToPixels(t.room, t.scratch.neighbourhood);
  EXPECT_EQ(t.box("block").x, 11);
}

}  // namespace
}  // namespace twinnel::sim
