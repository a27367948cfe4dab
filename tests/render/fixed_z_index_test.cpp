/*
 * Checks isNearWall and fixedZIndexOf over every quarter and wall direction. A wall facing one of
 * the quarter's two near sides takes the fixed z index -2, every other wall takes none, and an
 * item's own fixedZIndex overrides both.
 */
#include "render/depth/fixed_z_index.h"

#include <gtest/gtest.h>

#include "depth_fixtures.h"
#include "world/geometry/printing.h"

namespace twinnel::render {
namespace {

using world::DirectionXy4;
using world::Xy;

struct NearWallCase {
  Xy quarter;
  DirectionXy4 direction;
  bool near;
};

class NearWallTest : public ::testing::TestWithParam<NearWallCase> {};

TEST_P(NearWallTest, WallsFacingTheViewerStandAsideAtTheBack) {
  const auto& [quarter, direction, near] = GetParam();
  const world::LiveItem wall = wallFacing(direction);
  EXPECT_EQ(isNearWall(wall, quarter), near);
  EXPECT_EQ(fixedZIndexOf(wall, quarter), near ? std::optional<double>(-2) : std::nullopt);
}

// Four quarters by four directions give sixteen cases, added four per quarter.
std::vector<NearWallCase> nearWallCases() {
  // The two near sides of each quarter; the other two are drawn.
  const struct {
    Xy quarter;
    DirectionXy4 near[2];
  } quarters[] = {
      {{1, 0}, {DirectionXy4::towards, DirectionXy4::right}},
      {{0, 1}, {DirectionXy4::away, DirectionXy4::right}},
      {{-1, 0}, {DirectionXy4::away, DirectionXy4::left}},
      {{0, -1}, {DirectionXy4::towards, DirectionXy4::left}},
  };
  std::vector<NearWallCase> cases;
  for (const auto& [quarter, near] : quarters) {
    for (const DirectionXy4 direction : world::kCardinalDirections) {
      cases.push_back({quarter, direction, direction == near[0] || direction == near[1]});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachQuarter, NearWallTest, ::testing::ValuesIn(nearWallCases()),
                         [](const ::testing::TestParamInfo<NearWallCase>& testCase) {
                           // index / 4 is the quarter's number because each quarter's four cases
                           // sit together.
                           return "quarter" + std::to_string(testCase.index / 4) + "_" +
                                  std::string(world::directionName(testCase.param.direction));
                         });

TEST(FixedZIndex, AnItemsOwnFieldWins) {
  world::LiveItem wall = wallFacing(DirectionXy4::away);
  // A wall facing away is not near for {1, 0}, so it has no fixed index until its own field is
  // set; the same field works for a non-wall item.
  EXPECT_EQ(fixedZIndexOf(wall, {1, 0}), std::nullopt);
  wall.fixedZIndex = 1000;
  EXPECT_EQ(fixedZIndexOf(wall, {1, 0}), 1000);
  world::LiveItem text = plainItem("text", {}, world::ItemType::floatingText);
  text.fixedZIndex = 1000;
  EXPECT_EQ(fixedZIndexOf(text, {0, 1}), 1000);
}

TEST(FixedZIndex, OnlyWallsAreNearWalls) {
  EXPECT_FALSE(isNearWall(plainItem("block", {}), {1, 0}));
  // directionIsNear also takes a raw direction vector.
  EXPECT_TRUE(directionIsNear({0, -1, 0}, {1, 0}));
}

}  // namespace
}  // namespace twinnel::render
