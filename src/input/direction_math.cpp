/*
 * Vector helpers for input directions: unit ground vectors of four- and eight-way directions, a
 * -45° turn from screen to world, an axis snap, a unit-length clamp, and the per-mode mapping
 * built from them.
 */
#include "input/direction_math.h"

#include <cmath>
#include <numbers>

#include "world/geometry/direction_of_vector.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/vectors.h"

namespace twinnel::input {

namespace {

world::Xy horizontal(const world::Xyz& vector) { return {vector.x, vector.y}; }

}  // namespace

world::Xy unitXyOf(world::DirectionXy4 direction) { return horizontal(world::unitVectorOf(direction)); }
world::Xy unitXyOf(world::DirectionXy8 direction) { return horizontal(world::unitVectorOf(direction)); }

world::Xy rotateScreenToWorld(const world::Xy& vector) {
  // Example: screen right (1, 0) becomes about (0.707, -0.707).
  return {(vector.x + vector.y) / std::numbers::sqrt2, (vector.y - vector.x) / std::numbers::sqrt2};
}

world::Xy snapToAxis(const world::Xy& vector, double cosLimit) {
  const double length = world::lengthXy(vector);
  if (length == 0) return vector;
  const double u = std::abs(vector.x) / length;
  const double v = std::abs(vector.y) / length;
  // Example with the 13° limit, cos ≈ 0.974: (10, 1) has u ≈ 0.995 and becomes (10.05, 0), while
  // (3, 1) has u ≈ 0.949 and stays as it is.
  if (u > v && u >= cosLimit) return {std::copysign(length, vector.x), 0};
  if (v >= u && v >= cosLimit) return {0, std::copysign(length, vector.y)};
  return vector;
}

double analogueSnapCos() {
  // std::cos is not constexpr, so the value is computed on the first call and kept in a
  // function-local static.
  static const double snapCos = std::cos(13 * std::numbers::pi / 180);
  return snapCos;
}

world::Xy clampToUnitLength(const world::Xy& vector) {
  const double length = world::lengthXy(vector);
  return length > 1 ? world::scaleXy(vector, 1 / length) : vector;
}

world::Xy mapByDirectionMode(const world::Xy& vector, InputDirectionMode mode) {
  switch (mode) {
    case InputDirectionMode::fourWay: {
      const auto direction = world::directionXy4Of(vector);
      return direction ? unitXyOf(*direction) : world::Xy{};
    }
    case InputDirectionMode::eightWay: {
      const auto direction = world::directionXy8Of(vector);
      return direction ? unitXyOf(*direction) : world::Xy{};
    }
    case InputDirectionMode::analogue: return snapToAxis(vector, analogueSnapCos());
  }
  // This is reached only for a mode outside the three cases, and it passes the vector through
  // unchanged.
  return vector;
}

}  // namespace twinnel::input
