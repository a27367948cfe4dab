/*
 * Tests the camera-angle helpers used for depth drawing. It covers the Hermite ease curve and its
 * slope, and the angle drawn during and outside a camera transition. It also covers snapping an
 * angle to the shared kQuarterOrientations entries, and, for each quarter, which sides count as
 * near and whether sprites are flipped.
 */
#include "render/depth/camera_angles.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "world/geometry/camera_orientation.h"
#include "world/geometry/printing.h"

namespace twinnel::render {
namespace {

using world::Xy;

// The ease starts at 0 with the given slope and reaches 1 with slope 0. With zero starting slope
// the curve is symmetric, so 0.5 maps to 0.5.
TEST(HermiteEase, StartsAtTheGivenSlopeAndArrivesAtRest) {
  for (const double slope : {0.0, 0.5, 2.0}) {
    EXPECT_EQ(hermiteEase(0, slope), 0);
    EXPECT_EQ(hermiteEase(1, slope), 1);
    EXPECT_EQ(hermiteEaseSlope(0, slope), slope);
    EXPECT_EQ(hermiteEaseSlope(1, slope), 0);
  }
  EXPECT_EQ(hermiteEase(0.5, 0), 0.5);
}

TEST(DrawingAngle, IsTheTargetWhenNotTurning) {
  EXPECT_EQ(drawingAngle(Xy{0, -1}, std::nullopt), (Xy{0, -1}));
}

TEST(DrawingAngle, TurnsFromTheStartAngleByTheEasedArc) {
  // Half of a pi/2 arc turned from (1,0) lands at pi/4, so the eased fraction at this point of the
  // transition is one half.
  const world::CameraTransition halfway{{1, 0}, std::numbers::pi / 2, 0.5, 300, 0};
  const Xy angle = drawingAngle(Xy{0, 1}, halfway);
  EXPECT_NEAR(angle.x, std::cos(std::numbers::pi / 4), 1e-12);
  EXPECT_NEAR(angle.y, std::sin(std::numbers::pi / 4), 1e-12);
}

TEST(DrawingAngle, ReadsTheGameState) {
  world::GameState state;
  state.targetCameraAngle = {-1, 0};
  EXPECT_EQ(drawingAngle(state), (Xy{-1, 0}));
  // quarterAngle is checked by address because it returns a reference into kQuarterOrientations,
  // here the entry for (-1,0).
  EXPECT_EQ(&quarterAngle(state), &world::kQuarterOrientations[2]);
}

TEST(QuarterAngle, IsOneOfTheSharedQuarters) {
  // Each angle snaps to the quarter of its dominant axis: mostly +x gives entry 0, +y gives 1, -x
  // gives 2 and -y gives 3.
  EXPECT_EQ(&quarterAngle(Xy{0.9, 0.1}), &world::kQuarterOrientations[0]);
  EXPECT_EQ(&quarterAngle(Xy{0.1, 0.9}), &world::kQuarterOrientations[1]);
  EXPECT_EQ(&quarterAngle(Xy{-0.8, -0.2}), &world::kQuarterOrientations[2]);
  EXPECT_EQ(&quarterAngle(Xy{0.2, -0.8}), &world::kQuarterOrientations[3]);
}

struct QuarterSidesCase {
  Xy quarter;
  bool nearX;
  bool nearY;
  bool flipped;
};

class QuarterSidesTest : public ::testing::TestWithParam<QuarterSidesCase> {};

TEST_P(QuarterSidesTest, EachQuarterTurnReversesOneAxis) {
  const auto& [quarter, nearX, nearY, flipped] = GetParam();
  EXPECT_EQ(nearSidesOf(quarter).nearX, nearX);
  EXPECT_EQ(nearSidesOf(quarter).nearY, nearY);
  EXPECT_EQ(spritesFlipped(quarter), flipped);
}

// Going round the quarters, nearX and nearY change one at a time, and the flip alternates, true on
// the two y-axis quarters.
INSTANTIATE_TEST_SUITE_P(Quarters, QuarterSidesTest,
                         ::testing::Values(QuarterSidesCase{{1, 0}, false, false, false},
                                           QuarterSidesCase{{0, 1}, false, true, true},
                                           QuarterSidesCase{{-1, 0}, true, true, false},
                                           QuarterSidesCase{{0, -1}, true, false, true}));

}  // namespace
}  // namespace twinnel::render
