#pragma once

#include <cmath>
#include <cstdint>

#include "world/geometry/directions.h"
#include "world/geometry/records.h"

namespace twinnel::world {

enum class Axis : std::uint8_t { x, y, z };

constexpr double component(const Xyz& vector, Axis axis) {
  switch (axis) {
    case Axis::x: return vector.x;
    case Axis::y: return vector.y;
    case Axis::z: return vector.z;
  }
  return vector.z;
}

constexpr double& component(Xyz& vector, Axis axis) {
  switch (axis) {
    case Axis::x: return vector.x;
    case Axis::y: return vector.y;
    case Axis::z: return vector.z;
  }
  return vector.z;
}

// A horizontal vector has no height, so its z component reads as 0.
constexpr double component(const Xy& vector, Axis axis) {
  switch (axis) {
    case Axis::x: return vector.x;
    case Axis::y: return vector.y;
    case Axis::z: return 0;
  }
  return 0;
}

// The other horizontal axis: x and y swap; anything that is not x gives x.
constexpr Axis otherAxis(Axis axis) { return axis == Axis::x ? Axis::y : Axis::x; }

// The direction number of a positive horizontal axis: +x is 0 (left), +y is 2 (away).
constexpr std::uint8_t directionNumberOfPositiveAxis(Axis horizontalAxis) {
  return horizontalAxis == Axis::x ? 0 : 2;
}

// The axis a cardinal direction runs along.
constexpr Axis axisOfDirection(DirectionXy4 direction) {
  return direction == DirectionXy4::away || direction == DirectionXy4::towards ? Axis::y : Axis::x;
}

// The axis along which a wall or door facing that way extends.
constexpr Axis perpendicularAxisOfDirection(DirectionXy4 direction) {
  return otherAxis(axisOfDirection(direction));
}

// Ties go to x.
inline Axis dominantAxis(const Xy& vector) {
  return std::abs(vector.y) > std::abs(vector.x) ? Axis::y : Axis::x;
}

inline Axis perpendicularAxisOfVector(const Xy& vector) { return otherAxis(dominantAxis(vector)); }

constexpr Axis axisOrOtherIfXZero(Axis axis, const Xy& vector) {
  return vector.x == 0 ? otherAxis(axis) : axis;
}

}  // namespace twinnel::world
