#pragma once

#include <array>

#include "world/geometry/directions.h"
#include "world/geometry/records.h"

namespace twinnel::world {

// Unit vectors indexed by direction number (0 to 7), then up and down, as DirectionXyz numbers
// them. Diagonals are the normalised sums of their two cardinal vectors.
const std::array<Xyz, 10>& unitVectorsByDirectionNumber();

inline const Xyz& unitVectorOf(DirectionXyz direction) {
  return unitVectorsByDirectionNumber()[static_cast<std::size_t>(direction)];
}
inline const Xyz& unitVectorOf(DirectionXy8 direction) {
  return unitVectorsByDirectionNumber()[directionNumber(direction)];
}
inline const Xyz& unitVectorOf(DirectionXy4 direction) {
  return unitVectorsByDirectionNumber()[directionNumber(direction)];
}

}  // namespace twinnel::world
