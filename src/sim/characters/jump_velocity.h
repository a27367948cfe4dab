#pragma once

#include "sim/characters/character_constants.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// The launch speed that carries a jump to `heightPx` above take-off, where the first 1.1
// pixels count for nothing: t = H - 1.1 pixels climbed over m = 20 t milliseconds.
constexpr double jumpLaunchSpeed(double heightPx) {
  const double climb = heightPx - 1.1;
  const double duration = 20 * climb;
  return (climb + 0.5 * kGravityAccel * duration * duration) / duration;
}

inline constexpr double kSpringBoostPx = 12;
inline constexpr double kZozoJumpHeightPx = 12 * 2.6 + 1.1;
inline constexpr double kVirozJumpHeightPx = 12 + 1 + 1.1;

inline constexpr double kZozoJump = jumpLaunchSpeed(kZozoJumpHeightPx);
inline constexpr double kZozoSpringJump = jumpLaunchSpeed(kZozoJumpHeightPx + kSpringBoostPx);
inline constexpr double kVirozJump = jumpLaunchSpeed(kVirozJumpHeightPx);
inline constexpr double kVirozSpringJump = jumpLaunchSpeed(kVirozJumpHeightPx + kSpringBoostPx);

// The character's launch speed: viroz jumps low unless she is making a big jump; zozo, and
// twinnel, jump high.
double jumpVelocityOf(const world::LiveItem& character, bool offSpring);

}  // namespace twinnel::sim
