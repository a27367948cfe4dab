/*
 * Tests the vector helpers on Xyz and Xy and the partial forms whose absent components count as
 * zero in sums. Most operations come in three forms. One returns a new vector, an Into form writes
 * to an output that may alias its inputs, and an InPlace form updates its first argument. The last
 * two return a reference to the record they wrote, so the tests compare addresses. The rest cover
 * lengths, unit vectors that throw Error on zero length, exact and epsilon comparisons, snapping,
 * direction tests and filling absent components.
 */
#include "world/geometry/vectors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "world/geometry/printing.h"

#include "world/error.h"

namespace twinnel::world {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// With no terms the sum is the starting zero vector.
TEST(AddXyz, WithoutTermsIsZero) { EXPECT_EQ(addXyz(), (Xyz{0, 0, 0})); }

TEST(AddXyz, ReadsAbsentComponentsOfPartialVectorsAsZero) {
  // z is 3 + (-3) = 0, and the partial's missing x and y add nothing.
  EXPECT_EQ(addXyz(Xyz{1, 2, 3}, PartialXyz{.z = -3}), (Xyz{1, 2, 0}));
  // Worked: x is 4 + 1 = 5, y is 2 + 0.5 = 2.5 and z is 3 + 1 = 4; the empty partial adds zero to
  // every component.
  EXPECT_EQ(addXyz(PartialXyz{.x = 4}, Xyz{1, 2, 3}, PartialXyz{.y = 0.5, .z = 1}, PartialXyz{}), (Xyz{5, 2.5, 4}));
}

TEST(AddXyz, IntoWritesTheOutputAndMayReuseAnInput) {
  Xyz out{9, 9, 9};
  EXPECT_EQ(&addXyzInto(out, Xyz{1, 1, 1}, Xyz{2, 3, 4}), &out);
  EXPECT_EQ(out, (Xyz{3, 4, 5}));

  // out is the output and both terms at once, and {3,4,5} doubles to {6,8,10}, so each component
  // is read before it is overwritten.
  addXyzInto(out, out, out);
  EXPECT_EQ(out, (Xyz{6, 8, 10}));
}

TEST(AddXyz, InPlaceAddsToTheFirstArgument) {
  Xyz position{1, 2, 3};
  // The aliased last term counts with its value before the call: {1,2,3} + {1,0,0} + {1,2,3} =
  // {3,4,6}, not the {4,4,6} that step-by-step updating would give.
  EXPECT_EQ(&addXyzInPlace(position, PartialXyz{.x = 1}, position), &position);
  EXPECT_EQ(position, (Xyz{3, 4, 6}));
}

TEST(SubtractXyz, TakesEveryFurtherTermFromTheFirst) {
  // A lone term comes back unchanged. Later terms are all taken from the first: {10-1, 10-2-5,
  // 10-3} = {9,3,7}.
  EXPECT_EQ(subtractXyz(Xyz{10, 10, 10}), (Xyz{10, 10, 10}));
  EXPECT_EQ(subtractXyz(Xyz{10, 10, 10}, Xyz{1, 2, 3}, PartialXyz{.y = 5}), (Xyz{9, 3, 7}));

  Xyz out{10, 20, 30};
  EXPECT_EQ(&subtractXyzInto(out, out, Xyz{1, 1, 1}), &out);
  EXPECT_EQ(out, (Xyz{9, 19, 29}));
}

TEST(AddAndSubtractXy, WorkInTwoDimensionsWithPartialVectors) {
  EXPECT_EQ(addXy(Xy{1, 2}, PartialXy{.y = 3}, Xy{1, 1}), (Xy{2, 6}));
  // x is 1 - 3 = -2, and y stays 2 because the partial has no y.
  EXPECT_EQ(subtractXy(Xy{1, 2}, PartialXy{.x = 3}), (Xy{-2, 2}));

  Xy position{1, 1};
  addXyInPlace(position, position);
  EXPECT_EQ(position, (Xy{2, 2}));
  Xy out;
  EXPECT_EQ(&subtractXyInto(out, position, Xy{0.5, 2}), &out);
  EXPECT_EQ(out, (Xy{1.5, 0}));
}

TEST(Scale, MultipliesEveryComponent) {
  EXPECT_EQ(scaleXyz(Xyz{1, -2, 3}, 2), (Xyz{2, -4, 6}));
  EXPECT_EQ(scaleXy(Xy{1, -2}, 0.5), (Xy{0.5, -1}));

  Xyz vector{1, 2, 3};
  EXPECT_EQ(&scaleXyzInPlace(vector, -1), &vector);
  EXPECT_EQ(vector, (Xyz{-1, -2, -3}));
  Xy out;
  EXPECT_EQ(&scaleXyInto(out, Xy{3, 4}, 3), &out);
  EXPECT_EQ(out, (Xy{9, 12}));
}

TEST(MultiplyXyz, MultipliesComponentWiseStartingFromOne) {
  // The product starts from {1,1,1}, so with no terms the result is all ones.
  EXPECT_EQ(multiplyXyz(), (Xyz{1, 1, 1}));
  EXPECT_EQ(multiplyXyz(Xyz{1, 2, 3}, Xyz{4, 5, 6}), (Xyz{4, 10, 18}));
  // {4,10,18} times {0.5,-1,0} gives {2,-10,0}; a zero component zeroes that axis.
  EXPECT_EQ(multiplyXyz(Xyz{1, 2, 3}, Xyz{4, 5, 6}, Xyz{0.5, -1, 0}), (Xyz{2, -10, 0}));

  Xyz vector{2, 2, 2};
  multiplyXyzInto(vector, vector, vector);
  EXPECT_EQ(vector, (Xyz{4, 4, 4}));
}

TEST(VectorLength, IsEuclidean) {
  // 9 + 16 + 144 = 169, whose root is exactly 13, so exact equality holds.
  EXPECT_EQ(lengthXyz(Xyz{3, 4, 12}), 13);
  EXPECT_EQ(lengthSquaredXyz(Xyz{3, 4, 12}), 169);
  EXPECT_EQ(lengthXy(Xy{-3, 4}), 5);
  EXPECT_EQ(lengthSquaredXy(Xy{-3, 4}), 25);
}

TEST(UnitVector, DividesByTheLength) {
  EXPECT_EQ(unitVector(Xyz{0, 0, 3}), (Xyz{0, 0, 1}));
  // The length of {0,-4,3} is 5, so the components become 0, -0.8 and 0.6.
  EXPECT_EQ(unitVector(Xyz{0, -4, 3}), (Xyz{0, -0.8, 0.6}));
}

TEST(UnitVector, NormalisesDiagonalsToTheSharedValue) {
  const Xyz diagonal = unitVector(Xyz{1, 1, 0});
  // Both components must equal the same double nearest 1/√2 exactly, not merely to within a
  // tolerance.
  EXPECT_EQ(diagonal.x, 0.7071067811865475);
  EXPECT_EQ(diagonal.y, 0.7071067811865475);
}

TEST(UnitVector, NormalisesTinyVectorsWithoutComplaint) {
  // A length of 1e-300 is not refused; only the exactly-zero cases below throw.
  EXPECT_EQ(unitVector(Xyz{1e-300, 0, 0}), (Xyz{1, 0, 0}));
}

TEST(UnitVector, FailsOnZeroLength) {
  EXPECT_THAT([] { unitVector(Xyz{0, 0, 0}); }, ThrowsMessage<Error>(StrEq("unitVector called with zero length vector")));
  // Negative zeros also give a length of zero and throw the same message.
  EXPECT_THAT([] { unitVector(Xyz{-0.0, 0, -0.0}); },
              ThrowsMessage<Error>(StrEq("unitVector called with zero length vector")));
}

TEST(UnitVectorInPlace, NormalisesTheGivenRecord) {
  Xyz vector{0, 5, 0};
  EXPECT_EQ(&unitVectorInPlace(vector), &vector);
  EXPECT_EQ(vector, (Xyz{0, 1, 0}));
}

TEST(UnitVectorInPlace, FailsOnZeroLengthWithItsOwnMessage) {
  // The in-place form names itself in its error message, so a caller can tell which form failed.
  Xyz zero{0, 0, 0};
  EXPECT_THAT([&] { unitVectorInPlace(zero); },
              ThrowsMessage<Error>(StrEq("unitVectorInPlace called with zero length vector")));
}

TEST(Dot, SumsComponentProducts) {
  EXPECT_EQ(dotXyz(Xyz{1, 2, 3}, Xyz{4, -5, 6}), 12);
  EXPECT_EQ(dotXy(Xy{1, 2}, Xy{4, -5}), -6);
}

TEST(Equality, IsExactPerComponent) {
  EXPECT_TRUE(xyzEqual(Xyz{1, 2, 3}, Xyz{1, 2, 3}));
  // Under IEEE comparison -0.0 equals 0, so signed zeros count as equal.
  EXPECT_TRUE(xyzEqual(Xyz{0, 0, 0}, Xyz{-0.0, -0.0, -0.0}));
  // There is no tolerance here: a difference of 1e-12 makes the vectors unequal.
  EXPECT_FALSE(xyzEqual(Xyz{1, 2, 3}, Xyz{1, 2, 3 + 1e-12}));
  EXPECT_FALSE(xyzEqual(Xyz{1, 2, 3}, Xyz{1, 2.5, 3}));
  EXPECT_TRUE(xyEqual(Xy{1, 2}, Xy{1, 2}));
  EXPECT_FALSE(xyEqual(Xy{1, 2}, Xy{2, 1}));
}

struct NumberCase {
  double input;
  double expected;
};

TEST(NearlyEqual, IsStrictlyWithinEpsilon) {
  EXPECT_TRUE(nearlyEqual(5, 5));
  // A difference of 0.00009 counts as equal; 0.0001 and 0.0002 do not.
  EXPECT_TRUE(nearlyEqual(0, 0.00009));
  EXPECT_TRUE(nearlyEqual(-0.00009, 0));
  EXPECT_FALSE(nearlyEqual(0, 0.0001));
  EXPECT_FALSE(nearlyEqual(1, 1.0002));
}

class NonZeroTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NonZeroTest, KeepsDivisorsAwayFromZero) {
  EXPECT_EQ(nonZero(GetParam().input), GetParam().expected) << "nonZero(" << GetParam().input << ")";
}

// Magnitudes below 0.0001 are pushed out to 0.0001, keeping their sign. Both zero and -0.0 go to
// +0.0001. A magnitude of exactly 0.0001 or more passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Values, NonZeroTest,
                         ::testing::Values(NumberCase{-0.00002, -0.0001}, NumberCase{0, 0.0001},
                                           NumberCase{-0.0, 0.0001}, NumberCase{0.00005, 0.0001},
                                           NumberCase{0.5, 0.5}, NumberCase{-0.5, -0.5},
                                           NumberCase{0.0001, 0.0001}, NumberCase{-0.0001, -0.0001},
                                           NumberCase{1e6, 1e6}));

TEST(SnapNearIntegers, RoundsOnlyComponentsWithinEpsilonOfAnInteger) {
  // 2.99995 is within the tolerance of 3 and snaps; 1.5 is left alone and 4 is already whole.
  EXPECT_EQ(snapNearIntegers(Xyz{2.99995, 1.5, 4}), (Xyz{3, 1.5, 4}));
  // Snapping works on both sides of an integer: -1.00003 becomes -1, 7.00002 becomes 7, and
  // 0.00001 becomes 0.
  EXPECT_EQ(snapNearIntegers(Xyz{-1.00003, 7.00002, 0.00001}), (Xyz{-1, 7, 0}));
  // An offset of 0.0002 is outside the tolerance, so nothing moves.
  EXPECT_EQ(snapNearIntegers(Xyz{2.9998, 1.0002, 0.5}), (Xyz{2.9998, 1.0002, 0.5}));
}

TEST(SnapNearIntegers, InPlaceReportsWhetherAnythingChanged) {
  Xyz drifted{2.99995, 1.5, 4};
  EXPECT_TRUE(snapNearIntegersInPlace(drifted));
  EXPECT_EQ(drifted, (Xyz{3, 1.5, 4}));

  Xyz exact{1, 2, 3};
  // The result is false when every component is already whole, even though each lies within the
  // tolerance of an integer.
  EXPECT_FALSE(snapNearIntegersInPlace(exact));
  EXPECT_EQ(exact, (Xyz{1, 2, 3}));

  Xyz unsnappable{0.5, 1.0002, -7.25};
  // The result is also false when no component is near an integer.
  EXPECT_FALSE(snapNearIntegersInPlace(unsnappable));
}

struct DirectionPairCase {
  Xyz a;
  Xyz b;
  bool same;
};

class SameDirectionTest : public ::testing::TestWithParam<DirectionPairCase> {};

TEST_P(SameDirectionTest, NeedsParallelVectorsPointingTheSameWay) {
  const auto& [a, b, same] = GetParam();
  EXPECT_EQ(sameDirection(a, b), same);
}

// Positive multiples match, and so does the nearly parallel {1,1.001,0}. The opposite, the
// perpendicular and the {1,0.1,0} vectors don't, and a zero first vector never matches.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SameDirectionTest,
    ::testing::Values(DirectionPairCase{{1, 0, 0}, {2, 0, 0}, true}, DirectionPairCase{{1, 1, 0}, {3, 3, 0}, true},
                      DirectionPairCase{{1, 1, 0}, {1, 1.001, 0}, true},
                      DirectionPairCase{{1, 0, 0}, {-1, 0, 0}, false},
                      DirectionPairCase{{1, 0, 0}, {0, 1, 0}, false},
                      DirectionPairCase{{1, 0, 0}, {1, 0.1, 0}, false},
                      DirectionPairCase{{0, 0, 0}, {1, 0, 0}, false}));

TEST(ZeroXyz, ClearsTheRecord) {
  Xyz vector{1, 2, 3};
  zeroXyz(vector);
  EXPECT_EQ(vector, kZeroXyz);
}

TEST(Distance, IsSquaredEuclideanOrCityBlock) {
  // The offsets 3 and 4 give 9 + 16 = 25, with no square root taken.
  EXPECT_EQ(distanceSquaredXy(Xy{1, 2}, Xy{4, 6}), 25);
  // |3| + |-4| = 7 in either order, so the argument order doesn't matter.
  EXPECT_EQ(manhattanDistanceXy(Xy{1, 2}, Xy{4, -2}), 7);
  EXPECT_EQ(manhattanDistanceXy(Xy{4, -2}, Xy{1, 2}), 7);
}

TEST(ValueOr, FillsAbsentComponents) {
  // Only absent components take the fill value; the present y of 2, and on the last line the
  // present x of 0, stay as given.
  EXPECT_EQ(valueOr(PartialXyz{.y = 2}, 0), (Xyz{0, 2, 0}));
  EXPECT_EQ(valueOr(PartialXyz{.y = 2}, 1), (Xyz{1, 2, 1}));
  EXPECT_EQ(valueOr(PartialXy{.x = 0}, 1), (Xy{0, 1}));
}

}  // namespace
}  // namespace twinnel::world
