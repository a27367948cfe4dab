/*
 * Tests the pure direction helpers. These cover rotating screen-space vectors onto the world's
 * isometric diagonals, snapping a vector to the nearer axis while keeping its length and sign,
 * reducing a stick vector to a 4- or 8-way unit direction, and decoding a hat axis value into one
 * of eight d-pad directions or none. Results are compared with a 1e-12 tolerance wherever square
 * roots are involved.
 */
#include "input/direction_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "input/action_pressed.h"
#include "world/geometry/printing.h"

namespace twinnel::input {
namespace {

using world::Xy;

TEST(DirectionMathTest, ScreenRotationTurnsScreenAxesOntoTheIsometricDiagonals) {
  const Xy right = rotateScreenToWorld({-1, 0});
  EXPECT_NEAR(right.x, -std::numbers::sqrt2 / 2, 1e-12);
  EXPECT_NEAR(right.y, std::numbers::sqrt2 / 2, 1e-12);
  const Xy diagonal = rotateScreenToWorld({1, 1});
  // The screen vector (1,1) has length √2, and it lands fully on world x as (√2,0), so the
  // rotation keeps length.
  EXPECT_NEAR(diagonal.x, std::numbers::sqrt2, 1e-12);
  EXPECT_NEAR(diagonal.y, 0, 1e-12);
}

TEST(DirectionMathTest, SnappingKeepsLengthAndSign) {
  const double angle = 12 * std::numbers::pi / 180;
  // A length-2 vector 12° from the negative x-axis snaps to (-2,0): its sign and magnitude are
  // kept and only its angle is squared off.
  const Xy snapped = snapToAxis({-2 * std::cos(angle), 2 * std::sin(angle)}, analogueSnapCos());
  EXPECT_NEAR(snapped.x, -2, 1e-12);
  EXPECT_EQ(snapped.y, 0);
  EXPECT_EQ(snapToAxis({0, 0}, analogueSnapCos()), (Xy{0, 0}));
  // Exactly diagonal goes to y, which wins ties.
  EXPECT_EQ(snapToAxis({1, -1}, 0.5), (Xy{0, -std::numbers::sqrt2}));
}

TEST(DirectionMathTest, ModesMapToUnitDirectionsOrZero) {
  // With (0.3,0.1), x dominates, so four-way mode gives the unit vector (1,0) regardless of the
  // input's length.
  EXPECT_EQ(mapByDirectionMode({0.3, 0.1}, InputDirectionMode::fourWay), (Xy{1, 0}));
  const Xy diagonal = mapByDirectionMode({0.3, 0.25}, InputDirectionMode::eightWay);
  EXPECT_NEAR(diagonal.x, std::numbers::sqrt2 / 2, 1e-12);
  EXPECT_NEAR(diagonal.y, std::numbers::sqrt2 / 2, 1e-12);
  // A zero vector has no direction, so both modes must return zero instead of dividing by its
  // length.
  EXPECT_EQ(mapByDirectionMode({0, 0}, InputDirectionMode::eightWay), (Xy{0, 0}));
  EXPECT_EQ(mapByDirectionMode({0, 0}, InputDirectionMode::fourWay), (Xy{0, 0}));
}

// One hat reading paired with its expected d-pad direction, or nullopt when the reading means no
// direction.
struct HatCase {
  const char* name;
  double value;
  // Each direction is a raw unit-step pair such as (1,-1), not a normalised vector.
  std::optional<Xy> direction;
};

// Prints only the case name so that gtest failure messages stay short.
void PrintTo(const HatCase& entry, std::ostream* out) { *out << entry.name; }

class HatDirectionTest : public ::testing::TestWithParam<HatCase> {};

TEST_P(HatDirectionTest, DecodesTheEightDpadDirections) {
  // Each case steps up from -1 in units of 1/3.5. Up is -1 and Right is two steps later. The value
  // 1 is UpLeft, while 9/7 (beyond 1) and -1.2 (below -1) decode as no direction.
  EXPECT_EQ(hatDirection(GetParam().value), GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(Hats, HatDirectionTest,
                         ::testing::Values(HatCase{"Up", -1, Xy{0, -1}},
                                           HatCase{"UpRight", -1 + 1 / 3.5, Xy{1, -1}},
                                           HatCase{"Right", -1 + 2 / 3.5, Xy{1, 0}},
                                           HatCase{"Down", -1 + 4 / 3.5, Xy{0, 1}},
                                           HatCase{"UpLeft", 1, Xy{-1, -1}},
                                           HatCase{"Centred", 9.0 / 7, std::nullopt},
                                           HatCase{"BelowRange", -1.2, std::nullopt}),
                         [](const ::testing::TestParamInfo<HatCase>& caseInfo) {
                           // The test name comes from the case's name field, so every name must be
                           // a unique valid identifier.
                           return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace twinnel::input
