/*
 * Turns a mover's horizontal vector away from an obstacle; every case passes z through unchanged.
 */
#include "sim/movers/mover_turns.h"

namespace twinnel::sim {

world::Xyz turnedVector(MoverTurn turn, const world::Xyz& vector, const world::Xyz& away, double side) {
  switch (turn) {
    case MoverTurn::opposite:
      return {away.x != 0 ? -vector.x : vector.x, away.y != 0 ? -vector.y : vector.y, vector.z};
    case MoverTurn::clockwise: return {-vector.y, vector.x, vector.z};
    case MoverTurn::anticlockwise: return {vector.y, -vector.x, vector.z};
    case MoverTurn::perpendicular:
    case MoverTurn::perpendicularOrReverse:
      // Keeps only the axis the obstacle does not push along, swapped and signed by side: vector
      // (1, 0), away (-1, 0) and side 1 give (0, 1).
      return {away.x == 0 ? side * vector.y : 0, away.y == 0 ? side * vector.x : 0, vector.z};
  }
  return vector;
}

}  // namespace twinnel::sim
