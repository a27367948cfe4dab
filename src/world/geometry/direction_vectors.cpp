/*
 * Builds the ten direction unit vectors on first use and hands out the same table afterwards.
 */
#include "world/geometry/direction_vectors.h"

#include "world/geometry/vectors.h"

namespace twinnel::world {

namespace {

std::array<Xyz, 10> buildUnitVectors() {
  const Xyz left{1, 0, 0};
  const Xyz away{0, 1, 0};
  const Xyz right{-1, 0, 0};
  const Xyz towards{0, -1, 0};
  return {
      left,
      unitVector(addXyz(away, left)),
      away,
      unitVector(addXyz(away, right)),
      right,
      unitVector(addXyz(towards, right)),
      towards,
      unitVector(addXyz(towards, left)),
      Xyz{0, 0, 1},
      Xyz{0, 0, -1},
  };
}

}  // namespace

const std::array<Xyz, 10>& unitVectorsByDirectionNumber() {
  static const std::array<Xyz, 10> unitVectors = buildUnitVectors();
  return unitVectors;
}

}  // namespace twinnel::world
