/*
 * Tests the direction table and the classifiers that map vectors to directions. Directions are
 * numbered 0 to 7 anticlockwise in 45-degree steps from left (+x), followed by up and down. Each
 * number has a name and a unit vector, and the four-way and eight-way kinds share those numbers
 * and vectors. The classifiers are checked at their dead zone, on the diagonals and at exact
 * half-way angles.
 */
#include "world/geometry/directions.h"

#include <cmath>
#include <gtest/gtest.h>

#include "world/geometry/direction_of_vector.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/printing.h"

namespace twinnel::world {
namespace {

// The component of each diagonal unit vector, one over the square root of two.
constexpr double s = 0.7071067811865475;

struct DirectionRow {
  std::string_view name;
  DirectionXyz direction;
  Xyz unit;
};

// The direction table: name, number (the enum value) and unit vector.
const DirectionRow kRows[] = {
    {"left", DirectionXyz::left, {1, 0, 0}},
    {"awayLeft", DirectionXyz::awayLeft, {s, s, 0}},
    {"away", DirectionXyz::away, {0, 1, 0}},
    {"awayRight", DirectionXyz::awayRight, {-s, s, 0}},
    {"right", DirectionXyz::right, {-1, 0, 0}},
    {"towardsRight", DirectionXyz::towardsRight, {-s, -s, 0}},
    {"towards", DirectionXyz::towards, {0, -1, 0}},
    {"towardsLeft", DirectionXyz::towardsLeft, {s, -s, 0}},
    {"up", DirectionXyz::up, {0, 0, 1}},
    {"down", DirectionXyz::down, {0, 0, -1}},
};

TEST(DirectionTable, NamesAndUnitVectorsFollowTheDirectionNumbers) {
  for (std::size_t number = 0; number < std::size(kRows); ++number) {
    const DirectionRow& row = kRows[number];
    SCOPED_TRACE(row.name);
    // The enum value is the row index, so the table doubles as the numbering.
    EXPECT_EQ(static_cast<std::size_t>(row.direction), number);
    EXPECT_EQ(directionName(row.direction), row.name);
    EXPECT_EQ(directionXyzFromName(row.name), row.direction);
    EXPECT_EQ(unitVectorOf(row.direction), row.unit);
    EXPECT_EQ(unitVectorsByDirectionNumber()[number], row.unit);
  }
}

TEST(DirectionTable, HorizontalUnitVectorsPointAtTheirOwnDirectionNumber) {
  for (std::uint8_t number = 0; number < 8; ++number) {
    const Xyz& unit = unitVectorOf(directionXy8OfNumber(number));
    // std::hypot with three arguments needs C++17; every horizontal unit vector has length 1.
    EXPECT_NEAR(std::hypot(unit.x, unit.y, unit.z), 1, 1e-15);
    EXPECT_EQ(directionNumberXy8Of(unit.x, unit.y), number);
    // Brace-initialising DirectionXyz from a number 0 to 7 gives the same vector as the eight-way
    // direction, so the two kinds share numbers.
    EXPECT_EQ(unitVectorOf(DirectionXyz{number}), unit);
  }
}

TEST(DirectionTable, CardinalsShareTheirUnitVectorsWithTheEightWayDirections) {
  for (const DirectionXy4 direction : kCardinalDirections) {
    // Comparing addresses shows that both lookups return references into the same storage.
    EXPECT_EQ(&unitVectorOf(direction), &unitVectorOf(toXy8(direction)));
  }
}

// Names are case-sensitive, and each kind accepts only its own members: the eight-way kind rejects
// up, and the four-way kind rejects diagonals and down.
TEST(DirectionNames, OnlyNameDirectionsOfTheirOwnKind) {
  EXPECT_EQ(directionXyzFromName("sideways"), std::nullopt);
  EXPECT_EQ(directionXy8FromName("Left"), std::nullopt);
  EXPECT_EQ(directionXy8FromName("up"), std::nullopt);
  EXPECT_EQ(directionXy8FromName("towardsLeft"), DirectionXy8::towardsLeft);
  EXPECT_EQ(directionXy4FromName("awayRight"), std::nullopt);
  EXPECT_EQ(directionXy4FromName("down"), std::nullopt);
  EXPECT_EQ(directionXy4FromName("towards"), DirectionXy4::towards);
}

TEST(DirectionLists, KeepTheirFixedOrders) {
  using enum DirectionXy8;
  EXPECT_EQ(kCardinalDirections, (std::array{DirectionXy4::away, DirectionXy4::towards, DirectionXy4::left,
                                             DirectionXy4::right}));
  EXPECT_EQ(kDiagonalDirections, (std::array{awayRight, towardsRight, towardsLeft, awayLeft}));
  EXPECT_EQ(kCardinalThenDiagonalDirections,
            (std::array{away, towards, left, right, awayRight, towardsRight, towardsLeft, awayLeft}));
}

TEST(ReflectDirectionNumberAcrossDiagonal, SwapsXAndY) {
  // Swapping x and y reflects across y = x: 0 (+x) becomes 2 (+y), 1 stays on the diagonal, and 3
  // (-s,s) becomes 7 (s,-s).
  const std::uint8_t reflected[] = {2, 1, 0, 7, 6, 5, 4, 3};
  for (std::uint8_t number = 0; number < 8; ++number) {
    EXPECT_EQ(reflectDirectionNumberAcrossDiagonal(number), reflected[number]) << "direction " << int{number};
    const Xyz& unit = unitVectorOf(directionXy8OfNumber(number));
    // The same reflection is checked by classifying the unit vector with its components swapped.
    EXPECT_EQ(directionNumberXy8Of(unit.y, unit.x), reflected[number]) << "direction " << int{number};
  }
}

struct Xy4Case {
  Xy vector;
  std::optional<DirectionXy4> direction;
};

class DirectionXy4OfTest : public ::testing::TestWithParam<Xy4Case> {};

TEST_P(DirectionXy4OfTest, ClassifiesWithFixedBoundarySides) {
  const auto& [vector, direction] = GetParam();
  EXPECT_EQ(directionXy4Of(vector), direction) << vector;
}

// The dead zone holds while both components are below 0.0001 in magnitude; 0.0001 itself is
// already outside it. Exact diagonals on the away side go to the x direction, and those on the
// towards side go to towards.
INSTANTIATE_TEST_SUITE_P(
    Vectors, DirectionXy4OfTest,
    ::testing::Values(
        // Nearly zero in both components: no direction.
        Xy4Case{{0.00005, -0.00009}, std::nullopt}, Xy4Case{{0, 0}, std::nullopt},
        Xy4Case{{-0.00009, 0.00009}, std::nullopt},
        // Only one component needs to leave the dead zone.
        Xy4Case{{0.0001, 0}, DirectionXy4::left}, Xy4Case{{0, -0.0002}, DirectionXy4::towards},
        // The axes.
        Xy4Case{{1, 0}, DirectionXy4::left}, Xy4Case{{0, 1}, DirectionXy4::away},
        Xy4Case{{-1, 0}, DirectionXy4::right}, Xy4Case{{0, -1}, DirectionXy4::towards},
        // The diagonals fall on fixed sides.
        Xy4Case{{1, 1}, DirectionXy4::left}, Xy4Case{{-1, 1}, DirectionXy4::right},
        Xy4Case{{1, -1}, DirectionXy4::towards}, Xy4Case{{-1, -1}, DirectionXy4::towards},
        // Just off the diagonals.
        Xy4Case{{1, 1.001}, DirectionXy4::away}, Xy4Case{{-1, 0.999}, DirectionXy4::right},
        Xy4Case{{-1, 1.001}, DirectionXy4::away}, Xy4Case{{1, -0.999}, DirectionXy4::left}));

TEST(DirectionNumberXy4Of, HasNoZeroTest) {
  // This function has no dead zone and returns eight-way numbers 0, 2, 4 or 6: the zero vector
  // gives 6 (towards), and the tiny (0.00001,0) gives 0 (left).
  EXPECT_EQ(directionNumberXy4Of(0, 0), 6);
  EXPECT_EQ(directionNumberXy4Of(0.00001, 0), 0);
  EXPECT_EQ(directionNumberXy4Of(-3, 1), 4);
}

struct Xy8Case {
  Xy vector;
  std::optional<DirectionXy8> direction;
};

class DirectionXy8OfTest : public ::testing::TestWithParam<Xy8Case> {};

// The number is the angle in eighths of a turn, rounded, taken modulo 8.
TEST_P(DirectionXy8OfTest, RoundsTheAngleToEighthsOfATurn) {
  const auto& [vector, direction] = GetParam();
  EXPECT_EQ(directionXy8Of(vector), direction) << vector;
}

// tan(pi/8): vectors at this slope lie exactly half way between two directions.
const double kHalfway = std::tan(std::acos(-1.0) / 8);

INSTANTIATE_TEST_SUITE_P(
    Vectors, DirectionXy8OfTest,
    ::testing::Values(Xy8Case{{0.00005, -0.00009}, std::nullopt}, Xy8Case{{-1, 0}, DirectionXy8::right},
                      Xy8Case{{-1, -0.0}, DirectionXy8::right}, Xy8Case{{0.0001, 1}, DirectionXy8::away},
                      Xy8Case{{1, 1}, DirectionXy8::awayLeft}, Xy8Case{{1, -1}, DirectionXy8::towardsLeft},
                      Xy8Case{{-2, -2}, DirectionXy8::towardsRight}, Xy8Case{{-1, 1}, DirectionXy8::awayRight},
                      Xy8Case{{1, 0.4}, DirectionXy8::left}, Xy8Case{{1, 0.42}, DirectionXy8::awayLeft},
                      // Halves round upward: towards the next number, and -0.5 up to 0.
                      Xy8Case{{1, kHalfway}, DirectionXy8::awayLeft}, Xy8Case{{1, -kHalfway}, DirectionXy8::left},
                      Xy8Case{{-1, kHalfway}, DirectionXy8::right}));

TEST(DirectionNumberXy8Of, HasNoZeroTest) {
  // There is no dead zone here: (0,0) gives 0, and (0.00001,-0.00001) lies at -45 degrees, which
  // is -1 and wraps to 7.
  EXPECT_EQ(directionNumberXy8Of(0, 0), 0);
  EXPECT_EQ(directionNumberXy8Of(-0.00001, 0), 4);
  EXPECT_EQ(directionNumberXy8Of(0.00001, -0.00001), 7);
}

TEST(SameQuadrant, ComparesBothDiagonalSides) {
  // Two vectors share a quadrant when they lie on the same side of both diagonals; this agrees
  // with the four-way classifier, which puts (1,1) on left.
  EXPECT_TRUE(sameQuadrant(1, 0, 5, 2));
  EXPECT_TRUE(sameQuadrant(1, 1, 2, 0));  // (1,1) lies on the left side of the y = x boundary
  EXPECT_FALSE(sameQuadrant(1, 0, 0, 1));
  EXPECT_FALSE(sameQuadrant(1, 0, -1, 0));
  EXPECT_FALSE(sameQuadrant(0, -1, 1, 0));
  EXPECT_TRUE(sameQuadrant(1, -1, -1, -1));
}

TEST(XPlusYNegative, IsStrict) {
  EXPECT_TRUE(xPlusYNegative(Xy{-2, 1}));
  // The test is strict: -1 + 1 = 0 does not count as negative.
  EXPECT_FALSE(xPlusYNegative(Xy{-1, 1}));
  EXPECT_FALSE(xPlusYNegative(Xy{2, -1}));
}

}  // namespace
}  // namespace twinnel::world
