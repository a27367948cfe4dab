#include "render/depth/box_separation.h"

#include <cmath>

#include "render/depth/rotated_footprint.h"

namespace twinnel::render {

namespace {

// `lowerInFront` tells whether, along this axis, the box at lower coordinates is nearer the viewer.
double axisSeparation(double a0, double a1, double b0, double b1, bool lowerInFront) {
  const bool aLower = a1 <= b0;
  const bool bLower = b1 <= a0;
  if (aLower && bLower) return 1;  // both flat, at the same coordinate
  if (aLower) return lowerInFront ? 1 : -1;
  if (bLower) return lowerInFront ? -1 : 1;
  return 0;
}

// The signed penetration along one axis, by whichever side it is smaller from.
double leastPenetration(double intoB, double intoA) { return std::abs(intoB) < std::abs(intoA) ? intoB : -intoA; }

}  // namespace

double separationOrder(const world::Box& a, const world::Box& b, const world::Xy& angle) {
  const double s = angle.x + angle.y;
  const double d = angle.x - angle.y;
  const bool xFirst = std::abs(angle.x) >= std::abs(angle.y);
  const auto xCheck = [&] { return axisSeparation(a.x, a.x + a.xd, b.x, b.x + b.xd, s > 0); };
  const auto yCheck = [&] { return axisSeparation(a.y, a.y + a.yd, b.y, b.y + b.yd, d > 0); };
  double order = 0;
  if (xFirst && s != 0) order = xCheck();
  if (order == 0 && d != 0) order = yCheck();
  if (order == 0 && !xFirst && s != 0) order = xCheck();
  if (order != 0) return order;
  if (a.z + a.zd <= b.z) return -1;
  if (b.z + b.zd <= a.z) return 1;
  return 0;
}

double penetrationOrder(const world::Box& a, const world::Box& b, const world::Xy& angle) {
  const RotatedFootprint ra = rotatedFootprint(a, angle);
  const RotatedFootprint rb = rotatedFootprint(b, angle);
  const double jx = leastPenetration(ra.xMax - rb.xMin, rb.xMax - ra.xMin);
  const double jy = leastPenetration(ra.yMax - rb.yMin, rb.yMax - ra.yMin);
  const double jz = -leastPenetration(ra.zMax - rb.zMin, rb.zMax - ra.zMin);
  const double horizontal = std::abs(jx) < std::abs(jy) ? jx : jy;
  return std::abs(horizontal) < std::abs(jz) ? horizontal : jz;
}

}  // namespace twinnel::render
