/*
 * Tests camera orientation, which is held as a unit Xy. It checks quarter turns in both directions
 * against kQuarterOrientations, and rotation into and out of the camera frame, which behaves as
 * complex multiplication by the orientation and by its conjugate. It also checks snapping to the
 * nearest quarter and the tolerance used to decide whether an orientation is already at a quarter.
 */
#include "world/geometry/camera_orientation.h"

#include <cmath>
#include <gtest/gtest.h>

#include "world/geometry/printing.h"

namespace twinnel::world {
namespace {

TEST(QuarterTurns, AnticlockwiseWalksTheQuartersInOrder) {
  Xy orientation = kDefaultCameraOrientation;
  for (std::size_t turn = 1; turn <= 4; ++turn) {
    orientation = turnQuarterAnticlockwise(orientation);
    // Anticlockwise turns from the default visit entries 1, 2, 3 and then 0 of
    // kQuarterOrientations.
    EXPECT_EQ(orientation, kQuarterOrientations[turn % 4]) << "after " << turn << " turns";
  }
}

TEST(QuarterTurns, ClockwiseWalksTheQuartersBackwards) {
  Xy orientation = kDefaultCameraOrientation;
  for (std::size_t turn = 1; turn <= 4; ++turn) {
    orientation = turnQuarterClockwise(orientation);
    // Clockwise turns visit entries 3, 2, 1 and then 0.
    EXPECT_EQ(orientation, kQuarterOrientations[(4 - turn) % 4]) << "after " << turn << " turns";
  }
}

TEST(QuarterTurns, UndoEachOther) {
  // The starts include non-quarter unit vectors such as 0.6,0.8; the exact equality shows that a
  // quarter turn only swaps and negates components, so no rounding creeps in.
  for (const Xy start : {Xy{1, 0}, Xy{0, -1}, Xy{0.6, 0.8}, Xy{-0.28, 0.96}}) {
    EXPECT_EQ(turnQuarterAnticlockwise(turnQuarterClockwise(start)), start);
    EXPECT_EQ(turnQuarterClockwise(turnQuarterAnticlockwise(start)), start);
  }
}

TEST(CameraFrame, RotatesByTheOrientationAsAComplexNumber) {
  // (1,0) times (0,1) as complex numbers is (0,1); orientation (-1,0) negates both components.
  EXPECT_EQ(rotateIntoCameraFrame(Xy{1, 0}, Xy{0, 1}), (Xy{0, 1}));
  EXPECT_EQ(rotateIntoCameraFrame(Xy{2, 3}, kDefaultCameraOrientation), (Xy{2, 3}));
  EXPECT_EQ(rotateIntoCameraFrame(Xy{2, 3}, Xy{-1, 0}), (Xy{-2, -3}));
  // (1+2i)(-i) = 2-i, so the result is (2,-1); z passes through unchanged.
  EXPECT_EQ(rotateIntoCameraFrame(Xyz{1, 2, 7}, Xy{0, -1}), (Xyz{2, -1, 7}));
  // Rotating out multiplies by the conjugate: (i)(-i) = 1, giving (1,0).
  EXPECT_EQ(rotateOutOfCameraFrame(Xy{0, 1}, Xy{0, 1}), (Xy{1, 0}));
  EXPECT_EQ(rotateOutOfCameraFrame(Xyz{2, -1, 7}, Xy{0, -1}), (Xyz{1, 2, 7}));
}

TEST(CameraFrame, RotatingOutUndoesRotatingIn) {
  const Xyz vector{3, -5, 2};
  for (const Xy& quarter : kQuarterOrientations) {
    EXPECT_EQ(rotateOutOfCameraFrame(rotateIntoCameraFrame(vector, quarter), quarter), vector);
  }
  // A non-quarter orientation rounds in the products, so x and y are compared within 1e-12, while
  // z is still exact.
  const Xyz back = rotateOutOfCameraFrame(rotateIntoCameraFrame(vector, Xy{0.6, 0.8}), Xy{0.6, 0.8});
  EXPECT_NEAR(back.x, vector.x, 1e-12);
  EXPECT_NEAR(back.y, vector.y, 1e-12);
  EXPECT_EQ(back.z, vector.z);
}

TEST(CameraFrame, RotatingOutWritesNegativeZeroAsZero) {
  const Xy rotated = rotateOutOfCameraFrame(Xy{0, 0}, Xy{-1, -0.0});
  // The sign bit is checked because -0.0 and 0.0 compare equal, so EXPECT_EQ alone could not tell
  // them apart.
  EXPECT_FALSE(std::signbit(rotated.x));
  EXPECT_FALSE(std::signbit(rotated.y));
  const Xyz rotatedXyz = rotateOutOfCameraFrame(Xyz{-0.0, -0.0, -0.0}, Xy{1, 0});
  EXPECT_FALSE(std::signbit(rotatedXyz.x));
  EXPECT_TRUE(std::signbit(rotatedXyz.z)) << "z passes through untouched";
}

struct SnapCase {
  Xy orientation;
  Xy quarter;
};

class SnapToQuarterTest : public ::testing::TestWithParam<SnapCase> {};

// Where both quarters are equally near, y wins: (0.5,0.5) snaps to (0,1), and the zero vector
// snaps to (0,-1).
TEST_P(SnapToQuarterTest, PicksTheNearestQuarterWithTiesToY) {
  const auto& [orientation, quarter] = GetParam();
  EXPECT_EQ(snapToQuarter(orientation), quarter) << orientation;
}

INSTANTIATE_TEST_SUITE_P(Orientations, SnapToQuarterTest,
                         ::testing::Values(SnapCase{{0.9, 0.1}, {1, 0}}, SnapCase{{-0.9, -0.1}, {-1, 0}},
                                           SnapCase{{0.1, 0.9}, {0, 1}}, SnapCase{{0.1, -0.9}, {0, -1}},
                                           SnapCase{{0.5, 0.5}, {0, 1}}, SnapCase{{-0.5, 0.5}, {0, 1}},
                                           SnapCase{{0.5, -0.5}, {0, -1}}, SnapCase{{0, 0}, {0, -1}}));

TEST(IsAtQuarter, AllowsAMillionthEitherWay) {
  for (const Xy& quarter : kQuarterOrientations) EXPECT_TRUE(isAtQuarter(quarter));
  // The tolerance is 1e-6 per component: offsets of 5e-7 and 4e-7 pass, while 2e-6 and the
  // 45-degree vector fail.
  EXPECT_TRUE(isAtQuarter(Xy{0.9999995, 5e-7}));
  EXPECT_TRUE(isAtQuarter(Xy{-4e-7, -1}));
  EXPECT_FALSE(isAtQuarter(Xy{1, 2e-6}));
  EXPECT_FALSE(isAtQuarter(Xy{0.999, 0}));
  EXPECT_FALSE(isAtQuarter(Xy{0.7071067811865476, 0.7071067811865476}));
}

}  // namespace
}  // namespace twinnel::world
