/*
 * Eases a camera turn with a cubic Hermite curve. The start orientation is rotated by the eased
 * share of the arc through complex multiplication, and the input angle is that drawn angle snapped
 * to a quarter.
 */
#include "sim/characters/drawing_angle.h"

#include <cmath>

#include "world/geometry/camera_orientation.h"

namespace twinnel::sim {

double hermiteEase(double progress, double startSlope) {
  const double p = progress;
  // Example: at p = 0.5 this gives 0.125 × startSlope + 0.5, so 0.5 for slope 0 and 0.625 for
  // slope 1. At p = 1 the slope term vanishes and the result is 1.
  return startSlope * (p * p * p - 2 * p * p + p) + (3 * p * p - 2 * p * p * p);
}

world::Xy drawingAngle(const world::GameState& game) {
  if (!game.cameraTransition) return game.targetCameraAngle;
  const world::CameraTransition& turn = *game.cameraTransition;
  const double turned = turn.arc * hermiteEase(turn.progress, turn.startSlope);
  return world::multiplyComplex(turn.fromAngle, {std::cos(turned), std::sin(turned)});
}

world::Xy inputCameraAngle(const world::GameState& game) {
  if (!game.cameraTransition) return game.targetCameraAngle;
  return world::snapToQuarter(drawingAngle(game));
}

}  // namespace twinnel::sim
