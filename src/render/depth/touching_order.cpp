/*
 * Orders two boxes whose rotated footprints meet along one side. It rotates both boxes by the
 * camera angle and names each box's ranges relative to that side. It then measures how much of the
 * side the two boxes share. The result is 0, ±1, or a signed difference of screen heights.
 */
#include "render/depth/touching_order.h"

#include <algorithm>
#include <cmath>

#include "render/depth/rotated_footprint.h"

namespace twinnel::render {

namespace {

constexpr double kMinSharedLength = 1e-4;

// One box's ranges named for the touching side: `across` is the rotated axis the side runs
// across, `along` the one it runs along.
struct SideView {
  double acrossMin;
  double acrossMax;
  double alongMin;
  double alongMax;
};

SideView sideView(const RotatedFootprint& footprint, bool acrossIsY) {
  return acrossIsY ? SideView{footprint.yMin, footprint.yMax, footprint.xMin, footprint.xMax}
                   : SideView{footprint.xMin, footprint.xMax, footprint.yMin, footprint.yMax};
}

}  // namespace

double touchingOrder(const world::Box& a, const world::Box& b, const world::Xy& angle, TouchingSide side) {
  const RotatedFootprint ra = rotatedFootprint(a, angle);
  const RotatedFootprint rb = rotatedFootprint(b, angle);
  // Compares the requested side with the angle's dominant component. For example, angle (1, 0)
  // with acrossX gives true, so `across` reads the rotated y range.
  const bool sameAxis = (side == TouchingSide::acrossX) == (std::abs(angle.x) >= std::abs(angle.y));
  const SideView va = sideView(ra, sameAxis);
  const SideView vb = sideView(rb, sameAxis);
  // Chooses which edges face each other: when a's far edge and top, negated, exceed b's, a's max
  // edge meets b's min edge; otherwise a's min meets b's max.
  const bool useMax = (-va.acrossMax - ra.zMax) > (-vb.acrossMax - rb.zMax);
  const double edgeA = useMax ? va.acrossMax : va.acrossMin;
  const double edgeB = useMax ? vb.acrossMin : vb.acrossMax;
  const double shared = sameAxis ? std::min(edgeA - va.alongMin, edgeB - vb.alongMin) -
                                       std::max(edgeA - va.alongMax, edgeB - vb.alongMax)
                                 : std::min(va.alongMax - edgeA, vb.alongMax - edgeB) -
                                       std::max(va.alongMin - edgeA, vb.alongMin - edgeB);
  // Boxes that share less than 1e-4 of the side, for example ones touching only at a corner, stay
  // unordered.
  if (shared < kMinSharedLength) return 0;
  // A box whose bottom is at or above the other's top, within the tolerance, rests on it and gets
  // ±1 before any screen comparison.
  if (ra.zMin >= rb.zMax - kMinSharedLength) return 1;
  if (rb.zMin >= ra.zMax - kMinSharedLength) return -1;
  return (vb.acrossMin - rb.zMin) - (va.acrossMin - ra.zMin);
}

}  // namespace twinnel::render
