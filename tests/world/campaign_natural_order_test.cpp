/*
 * Tests NaturalLess, which orders ids by comparing runs of digits by their numeric value and
 * letters without regard to case, falling back to plain code units when two ids differ only in
 * case or leading zeros, so distinct ids never compare equal.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "world/campaign/natural_order.h"

namespace twinnel::world {
namespace {

struct OrderCase {
  const char* before;
  const char* after;
};

class NaturalOrder : public ::testing::TestWithParam<OrderCase> {};

// Each pair is checked in both directions, so it must be strictly ordered, not merely ordered one
// way.
TEST_P(NaturalOrder, PutsTheFirstBeforeTheSecond) {
  const NaturalLess less;
  EXPECT_TRUE(less(GetParam().before, GetParam().after));
  EXPECT_FALSE(less(GetParam().after, GetParam().before));
}

// The 20- and 21-digit runs lie beyond the 64-bit range, yet they must still compare by length and
// value; '-' and '_' fall below and above the digits respectively.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NaturalOrder,
    ::testing::Values(OrderCase{"ruradorari2", "ruradorari10"}, OrderCase{"ruradorari9", "ruradorari10crown"},
                      OrderCase{"jail", "Jail2"}, OrderCase{"Bookworld1", "egyptus1"},
                      // Equal but for case or leading zeros: plain code units decide.
                      OrderCase{"Hall", "hall"}, OrderCase{"a01", "a1"},
                      OrderCase{"a", "a0"}, OrderCase{"a99999999999999999999", "a100000000000000000000"},
                      OrderCase{"a-1", "a1"}, OrderCase{"a1", "a_"}));

// Case is ignored on the first pass, so Ruradorari1 sorts between jail10 and ruradorari2.
TEST(NaturalOrderSort, SortsRoomIdsAsPeopleRead) {
  std::vector<std::string> ids{"ruradorari10", "finalroom", "ruradorari2", "Ruradorari1", "ruradorari2b", "jail10", "jail9"};
  std::sort(ids.begin(), ids.end(), NaturalLess{});
  EXPECT_THAT(ids, ::testing::ElementsAre("finalroom", "jail9", "jail10", "Ruradorari1", "ruradorari2", "ruradorari2b",
                                          "ruradorari10"));
}

// Checks every pair, including each id against itself: neither id comes before the other only when
// the two strings are identical, so map keys and sorts never merge distinct ids.
TEST(NaturalOrderSort, NeverFindsDistinctIdsEqual) {
  const NaturalLess less;
  const std::vector<std::string> ids{"a1", "a01", "A1", "a001", "a1b", "A01B"};
  for (const std::string& left : ids) {
    for (const std::string& right : ids) {
      EXPECT_EQ(!less(left, right) && !less(right, left), left == right) << left << " / " << right;
    }
  }
}

}  // namespace
}  // namespace twinnel::world
