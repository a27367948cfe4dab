#pragma once

#include "world/geometry/records.h"

namespace twinnel::world {

// Open intervals: ranges that only touch at an end do not overlap.
constexpr bool intervalsOverlap(double aMin, double aExtent, double bMin, double bExtent) {
  return aMin < bMin + bExtent && bMin < aMin + aExtent;
}

// Boxes overlap only when they intersect on all three axes. Sharing a face is not enough, so an
// item resting on a floor does not collide with it.
constexpr bool boxesOverlap(const Box& a, const Box& b) {
  return intervalsOverlap(a.x, a.xd, b.x, b.xd) && intervalsOverlap(a.y, a.yd, b.y, b.yd) &&
         intervalsOverlap(a.z, a.zd, b.z, b.zd);
}

}  // namespace twinnel::world
