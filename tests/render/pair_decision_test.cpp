/*
 * Checks the depth order of two boxes under a camera angle. axesProjectionsInto maps a box onto
 * three ranges across the sides of the screen hexagon, and classifyContact reads how two boxes'
 * ranges meet. depthDecision returns a value whose sign says which box is in front, 1 when the
 * first is. separationOrder and penetrationOrder are also tested alone, and depthDecision can be
 * given real boxes to consult beside the render boxes.
 */
#include "render/depth/pair_decision.h"

#include <gtest/gtest.h>

#include "render/depth/box_separation.h"
#include "world/geometry/printing.h"

namespace twinnel::render {
namespace {

using world::Box;
using world::Xy;

constexpr Xy kDefaultAngle{1, 0};

AxesProjections projectionsOf(const Box& box, const Xy& angle = kDefaultAngle) {
  AxesProjections projections;
  return axesProjectionsInto(projections, box, angle);
}

double decide(const Box& a, const Box& b, const Xy& angle = kDefaultAngle) {
  // Passes nullptr for both real boxes, so only the render boxes decide.
  return depthDecision({a, nullptr}, {b, nullptr}, projectionsOf(a, angle), projectionsOf(b, angle), angle);
}

int sign(double value) { return (value > 0) - (value < 0); }

constexpr Box kCube{0, 0, 0, 16, 16, 12};

TEST(AxesProjections, AreTheBoxsRangesAcrossTheHexagonsSides) {
  // With x 1–17, y 2–34 and z 3–15, the z-axis range runs over y − x, from 2 − 17 to 34 − 1. The
  // x-axis range runs over −(y + z), from −(34 + 15) to −(2 + 3), and the y-axis range over −(x +
  // z), from −(17 + 15) to −(1 + 3).
  const AxesProjections projections = projectionsOf({1, 2, 3, 16, 32, 12});
  EXPECT_EQ(projections.zAxisProjectionMin, 2 - 17);
  EXPECT_EQ(projections.zAxisProjectionMax, 34 - 1);
  EXPECT_EQ(projections.xAxisProjectionMin, -(34 + 15));
  EXPECT_EQ(projections.xAxisProjectionMax, -(2 + 3));
  EXPECT_EQ(projections.yAxisProjectionMin, -(17 + 15));
  EXPECT_EQ(projections.yAxisProjectionMax, -(1 + 3));
}

struct PairCase {
  const char* name;
  Box a;
  Box b;
  Xy angle;
  HexagonContact contact;
  int order;  // sign of the decision: 1 when a is in front
};

class PairDecisionTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairDecisionTest, OrdersThePairBothWaysRound) {
  const PairCase& pair = GetParam();
  EXPECT_EQ(classifyContact(projectionsOf(pair.a, pair.angle), projectionsOf(pair.b, pair.angle)), pair.contact);
  EXPECT_EQ(sign(decide(pair.a, pair.b, pair.angle)), pair.order);
  // Swapping the pair must flip the sign, and a pair left undecided must stay at 0.
  EXPECT_EQ(sign(decide(pair.b, pair.a, pair.angle)), -pair.order);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairDecisionTest,
    ::testing::Values(
        PairCase{"fullyBelowIsDrawnFirst", kCube, {4, 4, 16, 16, 16, 12}, kDefaultAngle, HexagonContact::overlapping, -1},
        PairCase{"lowerXIsInFront", kCube, {16, 4, 0, 16, 16, 12}, kDefaultAngle, HexagonContact::overlapping, 1},
        PairCase{"lowerYIsInFront", kCube, {4, 16, 0, 16, 16, 12}, kDefaultAngle, HexagonContact::overlapping, 1},
        PairCase{"aHalfTurnReversesX", kCube, {16, 4, 0, 16, 16, 12}, {-1, 0}, HexagonContact::overlapping, -1},
        PairCase{"aQuarterTurnReversesY", kCube, {4, 16, 0, 16, 16, 12}, {0, 1}, HexagonContact::overlapping, -1},
        PairCase{"leastPenetrationDecides", kCube, {8, 2, 0, 16, 16, 12}, kDefaultAngle, HexagonContact::overlapping, 1},
        PairCase{"restingAlongASharedSide", kCube, {0, 16, 12, 16, 16, 12}, kDefaultAngle,
                 HexagonContact::touchingAcrossX, -1},
        PairCase{"sideBySideAlongASharedSide", {0, 16, 0, 16, 16, 12}, {0, 0, 0, 16, 4, 12}, kDefaultAngle,
                 HexagonContact::touchingAcrossX, -1},
        PairCase{"restingAcrossTheOtherSide", kCube, {16, 0, 12, 16, 16, 12}, kDefaultAngle,
                 HexagonContact::touchingAcrossY, -1},
        PairCase{"touchingWithoutSharedLength", kCube, {-22, -40, 12, 0, 16, 12}, kDefaultAngle,
                 HexagonContact::touchingAcrossX, 0},
        PairCase{"apart", kCube, {100, 0, 0, 16, 16, 12}, kDefaultAngle, HexagonContact::apart, 0}),
    [](const ::testing::TestParamInfo<PairCase>& testCase) { return std::string(testCase.param.name); });

TEST(SeparationOrder, LeavesInterpenetratingBoxesUndecided) {
  EXPECT_EQ(separationOrder(kCube, {8, 8, 6, 16, 16, 12}, kDefaultAngle), 0);
}

TEST(PenetrationOrder, HeightWinsTies) {
  // The first pair overlaps by x 8, y 16 and z 8. Height wins the tie between x and z, and b above
  // puts the cube behind, so −8. The second pair overlaps by x 8, y 14 and z 12, so x's 8 is least
  // and the lower-x cube is in front: +8.
  EXPECT_EQ(penetrationOrder(kCube, {8, 0, 4, 16, 16, 12}, kDefaultAngle), -8);
  EXPECT_EQ(penetrationOrder(kCube, {8, 2, 0, 16, 16, 12}, kDefaultAngle), 8);
}

TEST(DepthDecision, RealBoxesDecideWhereRenderBoxesInterpenetrate) {
  // The render boxes overlap, but the items themselves stand apart along x.
  const Box renderA{0, 0, 0, 20, 16, 12};
  const Box realA{0, 0, 0, 16, 16, 12};
  const Box b{18, 0, 0, 16, 16, 12};
  const double order =
      depthDecision({renderA, &realA}, {b, nullptr}, projectionsOf(renderA), projectionsOf(b), kDefaultAngle);
  EXPECT_EQ(order, 1);
}

}  // namespace
}  // namespace twinnel::render
