/*
 * Tests the axis helpers and the box helpers. It checks which axis each cardinal direction runs
 * along and which lies across it, how a vector's dominant axis is chosen, and how components are
 * read and written by axis. It also checks how boxes are built, measured along each axis and
 * compared.
 */
#include "world/geometry/axes.h"

#include <gtest/gtest.h>

#include "world/geometry/boxes.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/printing.h"

namespace twinnel::world {
namespace {

// One row per cardinal direction: the axis it moves along and the axis perpendicular to it.
struct DirectionAxesCase {
  DirectionXy4 direction;
  Axis along;
  Axis across;
};

class DirectionAxesTest : public ::testing::TestWithParam<DirectionAxesCase> {};

TEST_P(DirectionAxesTest, RunsAlongOneAxisAndExtendsAlongTheOther) {
  const auto& [direction, along, across] = GetParam();
  EXPECT_EQ(axisOfDirection(direction), along);
  EXPECT_EQ(perpendicularAxisOfDirection(direction), across);
  // The unit vector is nonzero on its own axis and zero across it, which ties the axis table to
  // the vector table.
  EXPECT_NE(component(unitVectorOf(direction), along), 0);
  EXPECT_EQ(component(unitVectorOf(direction), across), 0);
}

INSTANTIATE_TEST_SUITE_P(Cardinals, DirectionAxesTest,
                         ::testing::Values(DirectionAxesCase{DirectionXy4::away, Axis::y, Axis::x},
                                           DirectionAxesCase{DirectionXy4::towards, Axis::y, Axis::x},
                                           DirectionAxesCase{DirectionXy4::left, Axis::x, Axis::y},
                                           DirectionAxesCase{DirectionXy4::right, Axis::x, Axis::y}));

TEST(OtherAxis, SwapsTheHorizontalAxes) {
  EXPECT_EQ(otherAxis(Axis::x), Axis::y);
  EXPECT_EQ(otherAxis(Axis::y), Axis::x);
}

struct VectorAxisCase {
  Xy vector;
  Axis dominant;
};

class DominantAxisTest : public ::testing::TestWithParam<VectorAxisCase> {};

// Ties in magnitude go to x, as in {1,-1}, and so does the zero vector.
TEST_P(DominantAxisTest, PicksTheLargerMagnitudeWithTiesToX) {
  const auto& [vector, dominant] = GetParam();
  EXPECT_EQ(dominantAxis(vector), dominant);
  // The perpendicular axis of a vector is always the other horizontal axis from its dominant one.
  EXPECT_EQ(perpendicularAxisOfVector(vector), otherAxis(dominant));
}

INSTANTIATE_TEST_SUITE_P(Vectors, DominantAxisTest,
                         ::testing::Values(VectorAxisCase{{1, 2}, Axis::y}, VectorAxisCase{{2, 1}, Axis::x},
                                           VectorAxisCase{{-1, -2}, Axis::y}, VectorAxisCase{{-3, 2}, Axis::x},
                                           VectorAxisCase{{1, -1}, Axis::x}, VectorAxisCase{{0, 0}, Axis::x}));

// Only an x of exactly zero swaps the axis, and -0.0 counts as zero; 1e-12 does not, and a zero y
// has no effect.
TEST(AxisOrOtherIfXZero, SwitchesOnlyWhenXIsExactlyZero) {
  EXPECT_EQ(axisOrOtherIfXZero(Axis::x, Xy{0, 1}), Axis::y);
  EXPECT_EQ(axisOrOtherIfXZero(Axis::y, Xy{-0.0, 1}), Axis::x);
  EXPECT_EQ(axisOrOtherIfXZero(Axis::x, Xy{1e-12, 1}), Axis::x);
  EXPECT_EQ(axisOrOtherIfXZero(Axis::y, Xy{-3, 0}), Axis::y);
}

// Positive x is direction number 0 and positive y is number 2; entry 2 of the table is (0,1,0).
TEST(DirectionNumberOfPositiveAxis, MatchesTheUnitVectorTable) {
  EXPECT_EQ(directionNumberOfPositiveAxis(Axis::x), 0);
  EXPECT_EQ(directionNumberOfPositiveAxis(Axis::y), 2);
  EXPECT_EQ(unitVectorsByDirectionNumber()[directionNumberOfPositiveAxis(Axis::y)], (Xyz{0, 1, 0}));
}

TEST(Component, ReadsAndWritesByAxis) {
  Xyz vector{1, 2, 3};
  EXPECT_EQ(component(vector, Axis::x), 1);
  EXPECT_EQ(component(vector, Axis::y), 2);
  EXPECT_EQ(component(vector, Axis::z), 3);
  // For Xyz, component returns a writable reference, so assigning through it changes the vector.
  component(vector, Axis::y) = 7;
  EXPECT_EQ(vector, (Xyz{1, 7, 3}));

  EXPECT_EQ(component(Xy{4, 5}, Axis::x), 4);
  EXPECT_EQ(component(Xy{4, 5}, Axis::y), 5);
  // Xy has no z, so reading z yields 0.
  EXPECT_EQ(component(Xy{4, 5}, Axis::z), 0);
}

TEST(Boxes, AreBuiltFromCornerAndSize) {
  const Box box = boxFrom(Xyz{1, 2, 3}, Xyz{16, 8, 12});
  EXPECT_EQ(box, (Box{1, 2, 3, 16, 8, 12}));
  EXPECT_EQ(boxPosition(box), (Xyz{1, 2, 3}));
  EXPECT_EQ(boxSize(box), (Xyz{16, 8, 12}));
  // boxMovedTo replaces the corner and keeps the three sizes.
  EXPECT_EQ(boxMovedTo(Xyz{-5, 0, 24}, box), (Box{-5, 0, 24, 16, 8, 12}));
}

TEST(Boxes, MeasureAlongEachAxis) {
  const Box box{1, 2, 3, 16, 8, 12};
  EXPECT_EQ(boxExtent(box, Axis::x), 16);
  EXPECT_EQ(boxExtent(box, Axis::y), 8);
  EXPECT_EQ(boxExtent(box, Axis::z), 12);
  EXPECT_EQ(boxMin(box, Axis::y), 2);
  // Max is min plus extent: 1+16=17 on x, 2+8=10 on y and 3+12=15 on z.
  EXPECT_EQ(boxMax(box, Axis::x), 17);
  EXPECT_EQ(boxMax(box, Axis::y), 10);
  EXPECT_EQ(boxMax(box, Axis::z), 15);
}

TEST(Boxes, AreEqualOnlyWhenAllSixFieldsAre) {
  const Box box{1, 2, 3, 4, 5, 6};
  EXPECT_TRUE(boxEqual(box, Box{1, 2, 3, 4, 5, 6}));
  // Member pointers let the loop change one field at a time; 0.125 is exact in binary, so each
  // change survives and must break equality.
  double Box::*const fields[] = {&Box::x, &Box::y, &Box::z, &Box::xd, &Box::yd, &Box::zd};
  for (const auto field : fields) {
    Box other = box;
    other.*field += 0.125;
    EXPECT_FALSE(boxEqual(box, other));
  }
}

}  // namespace
}  // namespace twinnel::world
