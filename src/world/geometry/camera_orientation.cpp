/*
 * Turns vectors from the camera's frame back into the world's by multiplying by the orientation's
 * conjugate, and finds the nearest quarter orientation.
 */
#include "world/geometry/camera_orientation.h"

#include <cmath>

namespace twinnel::world {

namespace {

// Adding +0 turns -0 into +0 and leaves every other value alone.
double withoutNegativeZero(double value) { return value + 0.0; }

}  // namespace

Xy rotateOutOfCameraFrame(const Xy& vector, const Xy& orientation) {
  // The conjugate undoes the turn into the camera's frame for a unit orientation. With orientation
  // (0, 1), the vector (0, 1) comes back as (1, 0).
  const Xy rotated = multiplyComplex(vector, Xy{orientation.x, -orientation.y});
  return {withoutNegativeZero(rotated.x), withoutNegativeZero(rotated.y)};
}

Xyz rotateOutOfCameraFrame(const Xyz& vector, const Xy& orientation) {
  const Xy rotated = rotateOutOfCameraFrame(Xy{vector.x, vector.y}, orientation);
  return {rotated.x, rotated.y, vector.z};
}

Xy snapToQuarter(const Xy& orientation) {
  // Only a strictly larger x picks an x quarter, so (0.6, 0.6) gives (0, 1) and (0, 0) gives (0,
  // -1).
  if (std::abs(orientation.x) > std::abs(orientation.y)) return orientation.x > 0 ? Xy{1, 0} : Xy{-1, 0};
  return orientation.y > 0 ? Xy{0, 1} : Xy{0, -1};
}

bool isAtQuarter(const Xy& orientation) {
  const Xy quarter = snapToQuarter(orientation);
  return std::abs(orientation.x - quarter.x) <= kQuarterTolerance &&
         std::abs(orientation.y - quarter.y) <= kQuarterTolerance;
}

}  // namespace twinnel::world

