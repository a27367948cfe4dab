#include "world/geometry/direction_of_vector.h"

#include <cmath>
#include <numbers>

#include "world/geometry/vectors.h"

namespace twinnel::world {

namespace {

bool nearlyZero(const Xy& vector) { return std::abs(vector.x) < epsilon && std::abs(vector.y) < epsilon; }

// Rounds to the nearest integer with halves upward (-0.5 gives 0, 0.5 gives 1), unlike
// std::round, which rounds halves away from zero.
double roundHalfUp(double value) {
  const double below = std::floor(value);
  return value - below >= 0.5 ? below + 1 : below;
}

}  // namespace

std::optional<DirectionXy4> directionXy4Of(const Xy& vector) {
  if (nearlyZero(vector)) return std::nullopt;
  return static_cast<DirectionXy4>(directionNumberXy4Of(vector.x, vector.y));
}

std::uint8_t directionNumberXy8Of(double x, double y) {
  const double eighths = 8 * std::atan2(y, x) / (2 * std::numbers::pi);
  return directionNumber(directionXy8OfNumber(static_cast<int>(roundHalfUp(eighths))));
}

std::optional<DirectionXy8> directionXy8Of(const Xy& vector) {
  if (nearlyZero(vector)) return std::nullopt;
  return directionXy8OfNumber(directionNumberXy8Of(vector.x, vector.y));
}

}  // namespace twinnel::world
