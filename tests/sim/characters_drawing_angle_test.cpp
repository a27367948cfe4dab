/*
 * Checks hermiteEase at fixed points, then how drawingAngle and inputCameraAngle read a GameState.
 * While no transition runs, both report the target angle. During a transition the drawing angle
 * turns part way along the eased curve, while the input angle stays on a whole quarter.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "sim/characters/drawing_angle.h"

namespace twinnel::sim {
namespace {

TEST(CharacterDrawingAngleTest, EasesFromTheStartSlopeToRest) {
  EXPECT_DOUBLE_EQ(hermiteEase(0, 1), 0);
  EXPECT_DOUBLE_EQ(hermiteEase(1, 1), 1);
  // With start slope 0, halfway eases to 0.5; with start slope 1 it rises to 0.625, so the start
  // slope lifts the middle of the curve.
  EXPECT_DOUBLE_EQ(hermiteEase(0.5, 0), 0.5);
  EXPECT_DOUBLE_EQ(hermiteEase(0.5, 1), 0.625);
}

TEST(CharacterDrawingAngleTest, IsTheTargetWhileTheCameraRests) {
  world::GameState game;
  game.targetCameraAngle = {0, -1};
  EXPECT_EQ(drawingAngle(game), (world::Xy{0, -1}));
  EXPECT_EQ(inputCameraAngle(game), (world::Xy{0, -1}));
}

TEST(CharacterDrawingAngleTest, TurnsPartWayDuringATurnWhileInputSnapsToAQuarter) {
  world::GameState game;
  game.targetCameraAngle = {0, 1};
  // The transition starts from {1, 0}, turns pi/2 and has progress 0.4. The drawing angle is
  // therefore cos and sin of pi/2 * hermiteEase(0.4, 0).
  game.cameraTransition = world::CameraTransition{{1, 0}, std::numbers::pi / 2, 0.4, 600, 0};

  const world::Xy drawn = drawingAngle(game);
  const double turned = std::numbers::pi / 2 * hermiteEase(0.4, 0);
  EXPECT_NEAR(drawn.x, std::cos(turned), 1e-12);
  EXPECT_NEAR(drawn.y, std::sin(turned), 1e-12);
  EXPECT_EQ(inputCameraAngle(game), (world::Xy{1, 0}));

  // At 0.4 the input still reports the starting quarter; at 0.6 it reports the target.
  game.cameraTransition->progress = 0.6;
  EXPECT_EQ(inputCameraAngle(game), (world::Xy{0, 1}));
}

}  // namespace
}  // namespace twinnel::sim
