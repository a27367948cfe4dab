/*
 * Implements the vector helpers that are not constexpr: normalising by length, snapping components
 * that lie near integers, and testing whether two vectors share a direction. Both unit-vector
 * forms share one division helper and differ only in where the result goes. snapNearIntegers
 * copies its input and runs the in-place form on the copy.
 */
#include "world/geometry/vectors.h"

#include "world/error.h"

namespace twinnel::world {

namespace {

// Divides rather than multiplying by the reciprocal, so diagonals come out as exactly the
// value every equality test elsewhere compares against.
Xyz& divideByLengthInto(Xyz& out, const Xyz& vector, double length) {
  return out = {vector.x / length, vector.y / length, vector.z / length};
}

bool snapComponent(double& value) {
  const double rounded = std::round(value);
  // A component that is already an integer counts as unchanged, so the result reports only real
  // drift; e.g. 2.99995 becomes 3 and returns true, while 3 stays and returns false.
  const bool nearButNotAnInteger = value != rounded && std::abs(value - rounded) < epsilon;
  if (nearButNotAnInteger) value = rounded;
  return nearButNotAnInteger;
}

}  // namespace

Xyz unitVector(const Xyz& vector) {
  const double length = lengthXyz(vector);
  if (length == 0) throw Error("unitVector called with zero length vector");
  Xyz unit;
  return divideByLengthInto(unit, vector, length);
}

Xyz& unitVectorInPlace(Xyz& vector) {
  const double length = lengthXyz(vector);
  if (length == 0) throw Error("unitVectorInPlace called with zero length vector");
  return divideByLengthInto(vector, vector, length);
}

bool snapNearIntegersInPlace(Xyz& vector) {
  // All three components are snapped before the results are combined; chaining the calls with ||
  // would short-circuit and leave y and z unsnapped once x had changed.
  const bool snappedX = snapComponent(vector.x);
  const bool snappedY = snapComponent(vector.y);
  const bool snappedZ = snapComponent(vector.z);
  return snappedX || snappedY || snappedZ;
}

Xyz snapNearIntegers(const Xyz& vector) {
  Xyz snapped = vector;
  snapNearIntegersInPlace(snapped);
  return snapped;
}

bool sameDirection(const Xyz& a, const Xyz& b) {
  const double dot = dotXyz(a, b);
  // Parallel vectors have dot² equal to |a|²·|b|², and a positive dot rules out opposite ones; a
  // zero vector gives dot 0 and never matches.
  return dot > 0 && std::abs(dot * dot - lengthSquaredXyz(a) * lengthSquaredXyz(b)) < epsilon;
}

}  // namespace twinnel::world
