#pragma once

#include <array>

#include "world/geometry/records.h"

// The camera's orientation is a horizontal unit vector read as a complex number: turning the
// camera multiplies it, and moving between the world's frame and the camera's multiplies a
// vector by it or by its conjugate.

namespace twinnel::world {

inline constexpr Xy kDefaultCameraOrientation{1, 0};

// The four exact quarter orientations in turning order.
inline constexpr std::array<Xy, 4> kQuarterOrientations = {Xy{1, 0}, Xy{0, 1}, Xy{-1, 0}, Xy{0, -1}};

// How close to a quarter an orientation must be to count as resting on it.
inline constexpr double kQuarterTolerance = 1e-6;

constexpr Xy multiplyComplex(const Xy& a, const Xy& b) {
  return {a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x};
}

constexpr Xy turnQuarterClockwise(const Xy& orientation) { return multiplyComplex(orientation, Xy{0, -1}); }
constexpr Xy turnQuarterAnticlockwise(const Xy& orientation) { return multiplyComplex(orientation, Xy{0, 1}); }

// A world vector in the camera's frame: v × c.
constexpr Xy rotateIntoCameraFrame(const Xy& vector, const Xy& orientation) {
  return multiplyComplex(vector, orientation);
}
constexpr Xyz rotateIntoCameraFrame(const Xyz& vector, const Xy& orientation) {
  const Xy rotated = rotateIntoCameraFrame(Xy{vector.x, vector.y}, orientation);
  return {rotated.x, rotated.y, vector.z};
}

// A camera-frame vector back in the world's frame: v × conjugate(c). Writes -0 as 0, so
// results compare and serialise the same whichever way they were reached.
Xy rotateOutOfCameraFrame(const Xy& vector, const Xy& orientation);
Xyz rotateOutOfCameraFrame(const Xyz& vector, const Xy& orientation);

// The nearest of the four quarters; ties between x and y go to y.
Xy snapToQuarter(const Xy& orientation);

bool isAtQuarter(const Xy& orientation);

}  // namespace twinnel::world
