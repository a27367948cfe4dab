#pragma once

#include <cstdint>
#include <optional>

#include "world/geometry/directions.h"
#include "world/geometry/records.h"

// Which named direction a horizontal vector points in. Monster steering and wall shadows rely
// on the exact sides the boundaries fall on, so the rules below are not to be "tidied".

namespace twinnel::world {

// The four-way number (0, 2, 4 or 6) by the signs of y - x and y + x. Boundaries fall so that
// (1,1) gives left, (-1,1) right, and (1,-1) and (-1,-1) towards. Every vector has a number,
// even (0,0), which gives towards.
constexpr std::uint8_t directionNumberXy4Of(double x, double y) {
  if (y > x) return y > -x ? 2 : 4;
  return y > -x ? 0 : 6;
}

// As directionNumberXy4Of, but none for a vector within epsilon of zero in both components.
std::optional<DirectionXy4> directionXy4Of(const Xy& vector);

// The eight-way number: the angle from +x towards +y in eighths of a turn, rounded with halves
// upward and taken modulo 8. Every vector has a number, even (0,0).
std::uint8_t directionNumberXy8Of(double x, double y);

// As directionNumberXy8Of, but none for a vector within epsilon of zero in both components.
std::optional<DirectionXy8> directionXy8Of(const Xy& vector);

// True when both vectors fall on the same side of both diagonals.
constexpr bool sameQuadrant(double x1, double y1, double x2, double y2) {
  return (y1 > x1) == (y2 > x2) && (y1 > -x1) == (y2 > -x2);
}

constexpr bool xPlusYNegative(const Xy& vector) { return vector.x + vector.y < 0; }

}  // namespace twinnel::world
