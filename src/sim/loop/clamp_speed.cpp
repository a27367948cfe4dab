/*
 * Scales an item's horizontal displacement down to its speed limit, keeping its direction. Speed
 * is the horizontal length divided by dt.
 */
#include "sim/loop/clamp_speed.h"

#include <algorithm>
#include <cmath>

#include "sim/characters/speed_table.h"

namespace twinnel::sim {

namespace {

constexpr double kClampFactor = 1.5;
constexpr double kShortestDt = 0.0001;

}  // namespace

void clampSpeed(const world::LiveItem& item, world::Xyz& displacement, double dt) {
  const std::optional<MovementSpeeds> speeds = speedsOf(item);
  if (!speeds) return;
  const double limit = kClampFactor * speeds->ground;
  // Example: ground speed 2 gives limit 3; displacement (6,8) over dt 2 is speed 5, scaled by 0.6
  // to (3.6,4.8). The dt floor avoids dividing by zero.
  const double speed = std::hypot(displacement.x, displacement.y) / std::max(dt, kShortestDt);
  if (speed <= limit) return;
  const double scale = limit / speed;
  displacement.x *= scale;
  displacement.y *= scale;
}

}  // namespace twinnel::sim
