/*
 * Works out how one box gets out of another: along the shortest single axis, along the shorter
 * horizontal axis, or along a given line. axisCandidate measures both ways out along one axis and
 * keeps the shorter as a signed distance. The public functions either choose among those distances
 * or sweep along a direction.
 */
#include "sim/separation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "world/geometry/axes.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"
#include "world/room/box_overlap.h"

namespace twinnel::sim {

using world::Axis;
using world::Box;
using world::Xyz;
using world::epsilon;

namespace {

constexpr Axis kAxes[] = {Axis::x, Axis::y, Axis::z};

// Out towards positive when that is shorter, else out towards negative.
double axisCandidate(const Box& a, const Box& b, Axis axis) {
  const double towardsPositive = world::boxMax(b, axis) - world::boxMin(a, axis);
  const double towardsNegative = world::boxMax(a, axis) - world::boxMin(b, axis);
  // For example, with a at 0 to 10 and b at 8 to 20, towards positive is 20 and towards negative
  // is 2, so the result is -2, moving a left.
  return std::abs(towardsPositive) < std::abs(towardsNegative) ? towardsPositive : -towardsNegative;
}

}  // namespace

Xyz separationVector(const Box& a, const Box& b) {
  const double x = axisCandidate(a, b, Axis::x);
  const double y = axisCandidate(a, b, Axis::y);
  const double z = axisCandidate(a, b, Axis::z);
  const double halfZ = std::abs(z) / 2;
  // Comparing with half of |z| lets a vertical exit win unless a horizontal one is under half as
  // long; on equal lengths y is preferred over x, and z over y.
  if (std::abs(x) < std::abs(y) && std::abs(x) < halfZ) return {x, 0, 0};
  if (std::abs(y) < halfZ) return {0, y, 0};
  return {0, 0, z};
}

Xyz horizontalSeparationVector(const Box& a, const Box& b) {
  const double x = axisCandidate(a, b, Axis::x);
  const double y = axisCandidate(a, b, Axis::y);
  if (std::abs(x) < std::abs(y)) return {x, 0, 0};
  return {0, y, 0};
}

Xyz sweptSeparation(const Box& a, const Box& b, const Xyz& direction) {
  const double length = world::lengthXyz(direction);
  if (length < epsilon || !world::boxesOverlap(a, b)) return {};
  const Xyz unit = world::scaleXyz(direction, 1 / length);
  // The span of t over which a moved by unit * t overlaps b.
  double t0 = -std::numeric_limits<double>::infinity();
  double t1 = std::numeric_limits<double>::infinity();
  for (const Axis axis : kAxes) {
    const double u = world::component(unit, axis);
    // An axis the line does not move along must already overlap, or the moving box never overlaps
    // b at all.
    if (std::abs(u) < epsilon) {
      if (!world::intervalsOverlap(world::boxMin(a, axis), world::boxExtent(a, axis), world::boxMin(b, axis),
                                   world::boxExtent(b, axis))) {
        return {};
      }
      continue;
    }
    // Enter is the t at which a's max face meets b's min face, and leave is the t at which a's min
    // face meets b's max face; a negative u swaps them, hence the min and max.
    const double enter = (world::boxMin(b, axis) - world::boxMax(a, axis)) / u;
    const double leave = (world::boxMax(b, axis) - world::boxMin(a, axis)) / u;
    t0 = std::max(t0, std::min(enter, leave));
    t1 = std::min(t1, std::max(enter, leave));
  }
  if (t0 > t1) return {};
  // The shorter exit is taken: forwards by t1 when it is positive and shorter than backing out by
  // -t0. For example, t0 -3 and t1 5 give unit × -3.
  if (t1 > 0 && (t0 >= 0 || t1 < -t0)) return world::scaleXyz(unit, t1);
  if (t0 < 0) return world::scaleXyz(unit, t0);
  return {};
}

}  // namespace twinnel::sim
