#pragma once

#include <cmath>
#include <concepts>

#include "world/geometry/records.h"

// Vector helpers. The pure forms return a new record; their InPlace twins write into and
// return their first argument, and their Into twins write into the given output record and
// return it. The output may be one of the inputs. Partial vectors read absent components as 0.

namespace twinnel::world {

// The tolerance shared by every comparison of positions and directions.
inline constexpr double epsilon = 0.0001;

namespace detail {

template <typename Term, typename Vector>
concept TermOf = std::same_as<Term, Vector> ||
                 (std::same_as<Vector, Xyz> && std::same_as<Term, PartialXyz>) ||
                 (std::same_as<Vector, Xy> && std::same_as<Term, PartialXy>);

constexpr const Xyz& full(const Xyz& term) { return term; }
constexpr const Xy& full(const Xy& term) { return term; }
constexpr Xyz full(const PartialXyz& term) { return valueOr(term, 0); }
constexpr Xy full(const PartialXy& term) { return valueOr(term, 0); }

constexpr void accumulate(Xyz& total, const Xyz& term, double sign) {
  total.x += sign * term.x;
  total.y += sign * term.y;
  total.z += sign * term.z;
}
constexpr void accumulate(Xy& total, const Xy& term, double sign) {
  total.x += sign * term.x;
  total.y += sign * term.y;
}

// Adds (sign 1) or subtracts (sign -1) the terms from `start`, left to right.
template <typename Vector, typename... Terms>
constexpr Vector& accumulateInto(Vector& out, Vector start, [[maybe_unused]] double sign, const Terms&... terms) {
  (accumulate(start, full(terms), sign), ...);
  return out = start;
}

}  // namespace detail

template <detail::TermOf<Xyz>... Terms>
constexpr Xyz& addXyzInto(Xyz& out, const Terms&... terms) {
  return detail::accumulateInto(out, Xyz{}, 1, terms...);
}
template <detail::TermOf<Xyz>... Terms>
constexpr Xyz& addXyzInPlace(Xyz& target, const Terms&... terms) {
  return detail::accumulateInto(target, target, 1, terms...);
}
// No terms give (0, 0, 0).
template <detail::TermOf<Xyz>... Terms>
constexpr Xyz addXyz(const Terms&... terms) {
  Xyz sum;
  return addXyzInto(sum, terms...);
}

template <detail::TermOf<Xyz>... Terms>
constexpr Xyz& subtractXyzInto(Xyz& out, const Xyz& first, const Terms&... terms) {
  return detail::accumulateInto(out, first, -1, terms...);
}
template <detail::TermOf<Xyz>... Terms>
constexpr Xyz subtractXyz(const Xyz& first, const Terms&... terms) {
  Xyz difference;
  return subtractXyzInto(difference, first, terms...);
}

template <detail::TermOf<Xy>... Terms>
constexpr Xy& addXyInto(Xy& out, const Xy& first, const Terms&... terms) {
  return detail::accumulateInto(out, first, 1, terms...);
}
template <detail::TermOf<Xy>... Terms>
constexpr Xy& addXyInPlace(Xy& target, const Terms&... terms) {
  return addXyInto(target, target, terms...);
}
template <detail::TermOf<Xy>... Terms>
constexpr Xy addXy(const Xy& first, const Terms&... terms) {
  Xy sum;
  return addXyInto(sum, first, terms...);
}

template <detail::TermOf<Xy>... Terms>
constexpr Xy& subtractXyInto(Xy& out, const Xy& first, const Terms&... terms) {
  return detail::accumulateInto(out, first, -1, terms...);
}
template <detail::TermOf<Xy>... Terms>
constexpr Xy subtractXy(const Xy& first, const Terms&... terms) {
  Xy difference;
  return subtractXyInto(difference, first, terms...);
}

constexpr Xyz& scaleXyzInto(Xyz& out, const Xyz& vector, double factor) {
  return out = {vector.x * factor, vector.y * factor, vector.z * factor};
}
constexpr Xyz& scaleXyzInPlace(Xyz& vector, double factor) { return scaleXyzInto(vector, vector, factor); }
constexpr Xyz scaleXyz(const Xyz& vector, double factor) {
  Xyz scaled;
  return scaleXyzInto(scaled, vector, factor);
}

constexpr Xy& scaleXyInto(Xy& out, const Xy& vector, double factor) {
  return out = {vector.x * factor, vector.y * factor};
}
constexpr Xy& scaleXyInPlace(Xy& vector, double factor) { return scaleXyInto(vector, vector, factor); }
constexpr Xy scaleXy(const Xy& vector, double factor) {
  Xy scaled;
  return scaleXyInto(scaled, vector, factor);
}

// Component-wise product; no factors give (1, 1, 1).
template <std::same_as<Xyz>... Factors>
constexpr Xyz& multiplyXyzInto(Xyz& out, const Factors&... factors) {
  Xyz product = kOneXyz;
  ((product = {product.x * factors.x, product.y * factors.y, product.z * factors.z}), ...);
  return out = product;
}
template <std::same_as<Xyz>... Factors>
constexpr Xyz multiplyXyz(const Factors&... factors) {
  Xyz product;
  return multiplyXyzInto(product, factors...);
}

constexpr double dotXyz(const Xyz& a, const Xyz& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr double dotXy(const Xy& a, const Xy& b) { return a.x * b.x + a.y * b.y; }

constexpr double lengthSquaredXyz(const Xyz& vector) { return dotXyz(vector, vector); }
constexpr double lengthSquaredXy(const Xy& vector) { return dotXy(vector, vector); }
inline double lengthXyz(const Xyz& vector) { return std::hypot(vector.x, vector.y, vector.z); }
inline double lengthXy(const Xy& vector) { return std::hypot(vector.x, vector.y); }

// The vector divided by its length. Only a length of exactly 0 is an error; a tiny vector is
// normalised like any other.
Xyz unitVector(const Xyz& vector);
Xyz& unitVectorInPlace(Xyz& vector);

// Exact equality of every component; 0 and -0 count as equal.
constexpr bool xyzEqual(const Xyz& a, const Xyz& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool xyEqual(const Xy& a, const Xy& b) { return a.x == b.x && a.y == b.y; }

inline bool nearlyEqual(double a, double b) { return std::abs(a - b) < epsilon; }

// A safe divisor: values closer to 0 than epsilon become epsilon with their sign (0 itself
// becomes +epsilon); anything else is returned unchanged.
inline double nonZero(double value) {
  if (value == 0) return epsilon;
  if (std::abs(value) < epsilon) return std::copysign(epsilon, value);
  return value;
}

// Rounds away the drift that repeated sub-steps leave: every component that is not an integer
// but lies within epsilon of one becomes that integer. The in-place form reports whether it
// changed anything, so callers can skip work when the record is untouched.
bool snapNearIntegersInPlace(Xyz& vector);
Xyz snapNearIntegers(const Xyz& vector);

// Parallel and pointing the same way.
bool sameDirection(const Xyz& a, const Xyz& b);

constexpr void zeroXyz(Xyz& vector) { vector = kZeroXyz; }

constexpr double distanceSquaredXy(const Xy& a, const Xy& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
inline double manhattanDistanceXy(const Xy& a, const Xy& b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace twinnel::world
