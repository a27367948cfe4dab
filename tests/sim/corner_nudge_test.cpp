#include "sim/corner_nudge.h"

#include <optional>

#include <gtest/gtest.h>

#include "sim_fixtures.h"
#include "world/geometry/printing.h"

namespace twinnel::sim {
namespace {

using testing::TestRoom;
using world::Box;
using world::ItemType;

struct NudgeCase {
  const char* name;
  ItemType blocker;
  Box blockerBox;
  bool floorAhead;  // whether the floor goes on beyond the character's leading face
  bool nudged;
};

// A character standing on a floor, at x 0 to 12 and y 10 to 22, walks half a pixel along +x
// into something ahead of it.
class CornerNudgeTest : public ::testing::TestWithParam<NudgeCase> {};

TEST_P(CornerNudgeTest, SlidesTowardsTheOpenSideOnlyWhereItMay) {
  const NudgeCase& c = GetParam();
  TestRoom t;
  t.add("floor", ItemType::floor, {-16, -16, 0, 28, 64, 12});
  if (c.floorAhead) t.add("floorAhead", ItemType::floor, {12, -16, 0, 64, 64, 12});
  t.add("zozo", ItemType::zozo, {0, 10, 12, 12, 12, 12});
  t.add("blocker", c.blocker, c.blockerBox);
  t.settle();
  ASSERT_EQ(t.standingOn("zozo"), "floor");

  const bool result = t.move("zozo", {0.5, 0, 0});

  EXPECT_EQ(result, c.nudged);
  EXPECT_EQ(t.box("zozo").x, 0);
  // Towards the opening at low y by 0.75 of the step.
  EXPECT_EQ(t.box("zozo").y, c.nudged ? 10 - 0.375 : 10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CornerNudgeTest,
    ::testing::Values(
        NudgeCase{"doorFrameCatchingTheEdge", ItemType::doorFrame, {12, 21, 12, 4, 16, 36}, true, true},
        // Slipping past a frame is always safe: the doorway has its floor.
        NudgeCase{"doorFrameWithoutFloorAhead", ItemType::doorFrame, {12, 21, 12, 4, 16, 36}, false, true},
        NudgeCase{"blockCatchingTheEdge", ItemType::block, {12, 18, 12, 16, 16, 12}, true, true},
        NudgeCase{"blockCatchingTheEdgeOfALedge", ItemType::block, {12, 18, 12, 16, 16, 12}, false, false},
        NudgeCase{"switchCatchingTheEdge", ItemType::switchItem, {12, 18, 12, 12, 12, 12}, true, false},
        NudgeCase{"wallAcrossTheWholeWay", ItemType::block, {12, 0, 12, 16, 40, 12}, true, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CornerNudgeRulesTest, NoneForDiagonalMovesOrWhenProgressWasMade) {
  TestRoom t;
  t.add("floor", ItemType::floor, {-16, -16, 0, 96, 64, 12});
  const auto zozo = t.add("zozo", ItemType::zozo, {0, 10, 12, 12, 12, 12});
  const auto block = t.add("block", ItemType::block, {12, 18, 12, 16, 16, 12});
  t.settle();
  const Overlap overlaps[] = {{t.room.refTo(block), 20, 12}};
  const Box start = t.box("zozo");

  EXPECT_EQ(cornerNudge(t.room, zozo, start, {0.5, 0.5, 0}, t.dt, overlaps, t.scratch.neighbourhood), std::nullopt);
  EXPECT_EQ(cornerNudge(t.room, zozo, start, {0.5, 0, 0}, t.dt, {}, t.scratch.neighbourhood), std::nullopt);
  EXPECT_NE(cornerNudge(t.room, zozo, start, {0.5, 0, 0}, t.dt, overlaps, t.scratch.neighbourhood), std::nullopt);
  const Box behind{-0.5, 10, 12, 12, 12, 12};
  EXPECT_EQ(cornerNudge(t.room, zozo, behind, {0.5, 0, 0}, t.dt, overlaps, t.scratch.neighbourhood), std::nullopt);
}

}  // namespace
}  // namespace twinnel::sim
