/*
 * Checks the shadow geometry helpers against a 32 × 32 × 12 receiver. It covers whether casters
 * above cover its whole footprint, which boxes reach into the open space above its top, and where
 * a caster's shadow lands on screen for a camera quarter.
 */
#include <gtest/gtest.h>

#include "render/architecture/shadow_geometry.h"
#include "world/geometry/camera_orientation.h"

namespace twinnel::render {
namespace {

constexpr world::Box kReceiver{0, 0, 0, 32, 32, 12};

struct CoverRow {
  std::string name;
  std::vector<world::Box> casters;
  bool covered;
};

class WholeShadow : public ::testing::TestWithParam<CoverRow> {};

// Every caster sits at z 24, above the receiver's top at 12, so only their x and y spans decide
// cover.
TEST_P(WholeShadow, DarkensOnlyReceiversFullBlocksHideCompletely) {
  EXPECT_EQ(shadowsCoverFootprint(kReceiver, GetParam().casters), GetParam().covered);
}

// Cover needs every side passed with no gap: two halves meeting at x 16 cover, but a 4 px gap from
// 14 to 18 does not, nor do casters that only touch the edges at x 0 and 32.
INSTANTIATE_TEST_SUITE_P(
    Casters, WholeShadow,
    ::testing::Values(CoverRow{"none", {}, false},
                      CoverRow{"oneBiggerPlatform", {{-8, -8, 24, 48, 48, 12}}, true},
                      // Exactly the same footprint reaches past no side.
                      CoverRow{"sameFootprint", {{0, 0, 24, 32, 32, 12}}, false},
                      CoverRow{"twoHalves", {{-4, -4, 24, 20, 40, 12}, {16, -4, 24, 20, 40, 12}}, true},
                      CoverRow{"twoHalvesWithAGap", {{-4, -4, 24, 18, 40, 12}, {18, -4, 24, 18, 40, 12}}, false},
                      CoverRow{"partly", {{-8, -8, 24, 24, 48, 12}}, false},
                      CoverRow{"touchingOnly", {{32, -8, 24, 16, 48, 12}, {-16, -8, 24, 16, 48, 12}}, false}),
    [](const ::testing::TestParamInfo<CoverRow>& testCase) { return testCase.param.name; });

TEST(SpaceAbove, ReachesUpFromTheReceiversTopOverItsFootprint) {
  const world::Box space = spaceAbove(kReceiver);
  // The space starts at the receiver's top, z 12, and reaches 9999 up over the same x and y.
  EXPECT_EQ(space, (world::Box{0, 0, 12, 32, 32, 9999}));
  // A wall over the receiver's edge, a character standing on it, something hovering over it.
  EXPECT_TRUE(reachesInto({24, 0, 0, 16, 32, 9999}, space));
  EXPECT_TRUE(reachesInto({4, 4, 12, 12, 12, 12}, space));
  EXPECT_TRUE(reachesInto({4, 4, 60, 12, 12, 12}, space));
  // A wall beside it, touching; something on the floor beside it; something below its top.
  EXPECT_FALSE(reachesInto({32, 0, 0, 16, 32, 9999}, space));
  EXPECT_FALSE(reachesInto({40, 0, 0, 16, 16, 11}, space));
  EXPECT_FALSE(reachesInto({4, 4, -24, 12, 12, 12}, space));
}

struct PositionRow {
  world::Box caster;
  world::Xyz casterOffset;
  std::size_t quarter;
  double x;
  double y;
};

class ShadowPositions : public ::testing::TestWithParam<PositionRow> {};

TEST_P(ShadowPositions, LandOnTheReceiversTopUnderTheCaster) {
  const PositionRow& row = GetParam();
  const world::Xy at =
      shadowPosition(row.caster, {}, row.casterOffset, kReceiver, {}, world::kQuarterOrientations[row.quarter]);
  EXPECT_DOUBLE_EQ(at.x, row.x);
  EXPECT_DOUBLE_EQ(at.y, row.y);
}

// At quarter 0, +16 in x moves the shadow 16 left and 8 up, and +16 in y (row 3's offset) moves it
// 16 right and 8 up. So x 0.6 gives −0.6 and −12.3, which round to −1 and −12. At quarter 1 the x
// 16 caster lands at +16 instead.
INSTANTIATE_TEST_SUITE_P(
    Casters, ShadowPositions,
    ::testing::Values(PositionRow{{0, 0, 48, 16, 16, 12}, {}, 0, 0, -12},
                      PositionRow{{16, 0, 48, 16, 16, 12}, {}, 0, -16, -20},
                      PositionRow{{16, 0, 48, 16, 16, 12}, {0, 16, 0}, 0, 0, -28},
                      // Snapped to whole pixels like items.
                      PositionRow{{0.6, 0, 48, 16, 16, 12}, {}, 0, -1, -12},
                      PositionRow{{16, 0, 48, 16, 16, 12}, {}, 1, 16, -20}));

}  // namespace
}  // namespace twinnel::render
