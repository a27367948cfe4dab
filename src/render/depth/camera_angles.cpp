/*
 * Eases a camera turn from its start angle along its arc to get the drawing angle, then snaps that
 * angle to one of the four shared quarter records. The remaining helpers read the near sides and
 * the mirroring from an angle.
 */
#include "render/depth/camera_angles.h"

#include <cmath>

#include "world/geometry/camera_orientation.h"

namespace twinnel::render {

using world::Xy;

double hermiteEase(double progress, double startSlope) {
  const double p = progress;
  // A cubic Hermite curve: the first term is the basis p³ − 2p² + p scaled by the start slope and
  // the second is 3p² − 2p³, so the value runs from 0 at p = 0 to 1 at p = 1, with slope 0 at the
  // end.
  return startSlope * (p * p * p - 2 * p * p + p) + (3 * p * p - 2 * p * p * p);
}

double hermiteEaseSlope(double progress, double startSlope) {
  const double p = progress;
  return startSlope * (3 * p * p - 4 * p + 1) + (6 * p - 6 * p * p);
}

Xy drawingAngle(const Xy& targetCameraAngle, const std::optional<world::CameraTransition>& transition) {
  if (!transition) return targetCameraAngle;
  const double turned = transition->arc * hermiteEase(transition->progress, transition->startSlope);
  // Rotates by complex multiplication: the start angle times the unit vector of the eased part of
  // the arc.
  return world::multiplyComplex(transition->fromAngle, Xy{std::cos(turned), std::sin(turned)});
}

Xy drawingAngle(const world::GameState& state) {
  return drawingAngle(state.targetCameraAngle, state.cameraTransition);
}

const Xy& quarterAngle(const Xy& drawing) {
  const Xy snapped = world::snapToQuarter(drawing);
  // The record is returned by address, so callers can detect a change of quarter by comparing
  // pointers.
  for (const Xy& quarter : world::kQuarterOrientations) {
    if (quarter == snapped) return quarter;
  }
  return world::kQuarterOrientations[0];
}

const Xy& quarterAngle(const world::GameState& state) { return quarterAngle(drawingAngle(state)); }

// At the default angle (1, 0), x + y = 1 and x − y = 1, so neither side is reversed.
NearSides nearSidesOf(const Xy& angle) { return {angle.x + angle.y < 0, angle.x - angle.y < 0}; }

bool spritesFlipped(const Xy& quarter) { return quarter.x == 0; }

}  // namespace twinnel::render
