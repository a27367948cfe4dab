#pragma once

#include <cstdint>

#include "world/geometry/records.h"

namespace twinnel::sim {

// The ways a mover turns away from what it walked into.
enum class MoverTurn : std::uint8_t { opposite, clockwise, anticlockwise, perpendicular, perpendicularOrReverse };

// The turn applied to a horizontal vector, given the way out of the obstacle (`away`) and,
// for the perpendicular turns, which of the two sides to take (`side` is -1 or 1).
world::Xyz turnedVector(MoverTurn turn, const world::Xyz& vector, const world::Xyz& away, double side);

}  // namespace twinnel::sim
