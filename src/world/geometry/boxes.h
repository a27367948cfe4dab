/*
 * Builds boxes from a minimum corner and extents, and reads a box's corner, extents and per-axis
 * bounds. boxMax is the minimum plus the extent, so a box at x 2 with xd 3 gives 5.
 */
#pragma once

#include "world/geometry/axes.h"
#include "world/geometry/records.h"

namespace twinnel::world {

constexpr Box boxFrom(const Xyz& position, const Xyz& size) {
  return {position.x, position.y, position.z, size.x, size.y, size.z};
}

// Same extents, new minimum corner.
constexpr Box boxMovedTo(const Xyz& position, const Box& box) {
  return {position.x, position.y, position.z, box.xd, box.yd, box.zd};
}

constexpr bool boxEqual(const Box& a, const Box& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.xd == b.xd && a.yd == b.yd && a.zd == b.zd;
}

constexpr Xyz boxPosition(const Box& box) { return {box.x, box.y, box.z}; }
constexpr Xyz boxSize(const Box& box) { return {box.xd, box.yd, box.zd}; }

// Both per-axis reads go through component, which reads any value outside x, y and z as z.
constexpr double boxMin(const Box& box, Axis axis) { return component(boxPosition(box), axis); }
constexpr double boxExtent(const Box& box, Axis axis) { return component(boxSize(box), axis); }
constexpr double boxMax(const Box& box, Axis axis) { return boxMin(box, axis) + boxExtent(box, axis); }

}  // namespace twinnel::world
