/*
 * Table tests of three ways to push box a out of box b. separationVector takes the shortest way
 * out with vertical overlap counted at half weight, horizontalSeparationVector leaves z out, and
 * sweptSeparation leaves along a line of motion.
 */
#include "sim/separation.h"

#include <gtest/gtest.h>

#include "world/geometry/printing.h"

namespace twinnel::sim {
namespace {

using world::Box;
using world::Xyz;

// expected is the displacement that moves a out of b.
struct SeparationCase {
  const char* name;
  Box a;
  Box b;
  Xyz expected;
};

class SeparationVectorTest : public ::testing::TestWithParam<SeparationCase> {};

TEST_P(SeparationVectorTest, MovesOutByTheShortestWayWithHeightCountingHalf) {
  const SeparationCase& c = GetParam();
  EXPECT_EQ(separationVector(c.a, c.b), c.expected);
}

// shallowFromTheLeft: a spans 10.5 to 22.5 and b starts at 22, so it moves -0.5 in x.
// heightCountsHalf: 0.5 of x overlap loses to 0.75 up, which counts as 0.375; with 1.25 up (0.625)
// sideways wins. A gap of 2 above b comes back as -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeparationVectorTest,
    ::testing::Values(
        SeparationCase{"shallowFromTheLeft", {10.5, 0, 0, 12, 12, 12}, {22, 0, 0, 16, 16, 12}, {-0.5, 0, 0}},
        SeparationCase{"shallowFromTheRight", {27.5, 0, 0, 12, 12, 12}, {12, 0, 0, 16, 16, 12}, {0.5, 0, 0}},
        SeparationCase{"shallowAlongY", {0, 3.75, 0, 12, 12, 12}, {0, 15, 0, 12, 12, 12}, {0, -0.75, 0}},
        SeparationCase{"sunkIntoAFloor", {10, 10, 11.5, 12, 12, 12}, {0, 0, 0, 64, 64, 12}, {0, 0, 0.5}},
        // 0.5 sideways loses against 0.75 up, which counts as 0.375.
        SeparationCase{"heightCountsHalf", {11.5, 0, -0.75, 12, 12, 12}, {0, 0, -12, 12, 12, 12}, {0, 0, 0.75}},
        SeparationCase{
            "sidewaysWinsWhenStrictlyShorter", {11.5, 0, -1.25, 12, 12, 12}, {0, 0, -12, 12, 12, 12}, {0.5, 0, 0}},
        SeparationCase{"faceContactGivesNothing", {0, 0, 12, 12, 12, 12}, {0, 0, 0, 12, 12, 12}, {0, 0, 0}},
        SeparationCase{"gapIsClosed", {0, 0, 14, 12, 12, 12}, {0, 0, 0, 12, 12, 12}, {0, 0, -2}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A 0.1 z overlap is ignored in the first case; in the second, a spans 11 to 23 on both axes
// against b from 22, so x and y tie at 1 and y is chosen.
TEST(HorizontalSeparationVectorTest, IgnoresHeightAndPrefersYOnTies) {
  EXPECT_EQ(horizontalSeparationVector({10.5, 0, 11.9, 12, 12, 12}, {22, 0, 0, 16, 16, 12}), (Xyz{-0.5, 0, 0}));
  EXPECT_EQ(horizontalSeparationVector({11, 11, 0, 12, 12, 12}, {22, 22, 0, 16, 16, 12}), (Xyz{0, -1, 0}));
}

// direction is the motion along which a is to leave b.
struct SweptCase {
  const char* name;
  Box a;
  Box b;
  Xyz direction;
  Xyz expected;
};

class SweptSeparationTest : public ::testing::TestWithParam<SweptCase> {};

TEST_P(SweptSeparationTest, LeavesAlongTheLineByTheShorterWay) {
  const SweptCase& c = GetParam();
  const Xyz result = sweptSeparation(c.a, c.b, c.direction);
  EXPECT_NEAR(result.x, c.expected.x, 1e-9);
  EXPECT_NEAR(result.y, c.expected.y, 1e-9);
  EXPECT_NEAR(result.z, c.expected.z, 1e-9);
}

// Moving +x would have to travel 38 − 10.5 = 27.5, so going back 0.5 wins; diagonally, the x
// overlap of 0.5 ends first, which gives (-0.5, -0.5); a tiny direction or boxes that do not
// overlap give zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SweptSeparationTest,
    ::testing::Values(
        SweptCase{"backwards", {10.5, 0, 0, 12, 12, 12}, {22, 0, 0, 16, 16, 12}, {-3, 0, 0}, {-0.5, 0, 0}},
        SweptCase{"againstTheDirectionWhenShorter",
                  {10.5, 0, 0, 12, 12, 12},
                  {22, 0, 0, 16, 16, 12},
                  {1, 0, 0},
                  {-0.5, 0, 0}},
        SweptCase{"diagonalLeavesByTheFirstFace",
                  {10.5, 11, 0, 12, 12, 12},
                  {22, 22, 0, 16, 16, 12},
                  {-1, -1, 0},
                  {-0.5, -0.5, 0}},
        SweptCase{"tooShort", {10.5, 0, 0, 12, 12, 12}, {22, 0, 0, 16, 16, 12}, {0.00001, 0, 0}, {0, 0, 0}},
        SweptCase{"apart", {0, 0, 0, 12, 12, 12}, {22, 0, 0, 16, 16, 12}, {-1, 0, 0}, {0, 0, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::sim
