/*
 * Tests operator<< for the geometry records, the partial vectors and the axis and direction enums.
 * It prints through a string stream and compares the exact text.
 */
#include "world/geometry/printing.h"

#include <gtest/gtest.h>
#include <sstream>

namespace twinnel::world {
namespace {

template <typename Value>
std::string printed(const Value& value) {
  // Captures the text that operator<< writes.
  std::ostringstream out;
  out << value;
  return out.str();
}

TEST(GeometryPrinting, WritesRecordsFieldByFieldInShortestExactForm) {
  // Numbers print in their shortest exact form: 1 without a decimal point, 0.1 as typed, and
  // 1e-300 in exponent form.
  EXPECT_EQ(printed(Xyz{1, 0.1, -3}), "{x: 1, y: 0.1, z: -3}");
  EXPECT_EQ(printed(Xy{0.7071067811865475, 1e-300}), "{x: 0.7071067811865475, y: 1e-300}");
  EXPECT_EQ(printed(Box{0, 0, 0, 16, 16, 12}), "{x: 0, y: 0, z: 0, xd: 16, yd: 16, zd: 12}");
}

TEST(GeometryPrinting, LeavesOutAbsentComponents) {
  EXPECT_EQ(printed(PartialXyz{.z = -3}), "{z: -3}");
  // Absent components are skipped, and the rest keep x, y, z order.
  EXPECT_EQ(printed(PartialXyz{.x = 1, .z = 2}), "{x: 1, z: 2}");
  EXPECT_EQ(printed(PartialXyz{}), "{}");
  EXPECT_EQ(printed(PartialXy{.y = 0}), "{y: 0}");
}

TEST(GeometryPrinting, NamesAxesAndDirections) {
  // Enums print by name, using the same names as the direction table.
  EXPECT_EQ(printed(Axis::z), "z");
  EXPECT_EQ(printed(DirectionXyz::down), "down");
  EXPECT_EQ(printed(DirectionXy8::towardsLeft), "towardsLeft");
  EXPECT_EQ(printed(DirectionXy4::away), "away");
}

}  // namespace
}  // namespace twinnel::world
