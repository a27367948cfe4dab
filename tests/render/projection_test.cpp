/*
 * Checks that projectToScreen, its into-variant, screenX and screenY agree on where a world point
 * lands for each quarter-turn camera angle. It also checks that block coordinates scale by 16, 16
 * and 12, and which screen-x span a box footprint covers.
 */
#include "render/depth/projection.h"

#include <gtest/gtest.h>

#include "world/geometry/printing.h"

namespace twinnel::render {
namespace {

using world::Xy;
using world::Xyz;

struct ProjectionCase {
  Xyz point;
  Xy angle;
  Xy screen;
};

class ProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionTest, LandsWhereTheViewPutsIt) {
  const auto& [point, angle, screen] = GetParam();
  EXPECT_EQ(projectToScreen(point, angle), screen);
  // Seeded with 99s, so a call that skipped writing into its target would show.
  Xy into{99, 99};
  EXPECT_EQ(projectToScreenInto(into, point, angle), screen);
  EXPECT_EQ(into, screen);
  EXPECT_EQ(screenX(point, angle), screen.x);
  EXPECT_EQ(screenY(point, angle), screen.y);
}

// At angle {1, 0} the cases fit screen x = y − x and screen y = −(x + y) / 2 − z; for example {16,
// 0, 0} gives {−16, −8}.
INSTANTIATE_TEST_SUITE_P(
    Points, ProjectionTest,
    ::testing::Values(ProjectionCase{{16, 0, 0}, {1, 0}, {-16, -8}}, ProjectionCase{{0, 16, 0}, {1, 0}, {16, -8}},
                      ProjectionCase{{0, 0, 12}, {1, 0}, {0, -12}}, ProjectionCase{{0, 0, 0}, {1, 0}, {0, 0}},
                      // A quarter turn anticlockwise brings +x to where +y was.
                      ProjectionCase{{16, 0, 0}, {0, 1}, {16, -8}}, ProjectionCase{{0, 16, 0}, {0, 1}, {16, 8}},
                      ProjectionCase{{16, 0, 0}, {-1, 0}, {16, 8}}, ProjectionCase{{16, 0, 0}, {0, -1}, {-16, 8}}));

TEST(Projection, TheAngleDefaultsToTheDefaultView) {
  EXPECT_EQ(projectToScreen({16, 0, 0}), (Xy{-16, -8}));
}

TEST(Projection, BlocksAreMeasuredInBlockSizes) {
  EXPECT_EQ(projectBlockToScreen({1, 0, 0}), projectToScreen({16, 0, 0}));
  EXPECT_EQ(projectBlockToScreen({0, 1, 1}, {0, 1}), projectToScreen({0, 16, 12}, {0, 1}));
}

TEST(Projection, ScreenXExtentSpansTheFootprintCorners) {
  const ScreenXExtent extent = screenXExtent({0, 0, 5}, {16, 32, 12});
  EXPECT_EQ(extent.left, -16);
  // Footprint corners x 0–16 and y 0–32 give y − x from −16 to 32, and z takes no part.
  EXPECT_EQ(extent.right, 32);
  const ScreenXExtent turned = screenXExtent({0, 0, 0}, {16, 32, 12}, {0, 1});
  EXPECT_EQ(turned.left, 0);
  EXPECT_EQ(turned.right, 48);
}

}  // namespace
}  // namespace twinnel::render
