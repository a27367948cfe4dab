#pragma once

// The numbers that give the two characters their feel. Distances in pixels, times in
// milliseconds.

namespace twinnel::sim {

inline constexpr double kGravityAccel = 0.0002;  // px/ms²
// zozo floats down at two blocks' height a second; everything else drops three times as fast.
inline constexpr double kZozoTerminalFallSpeed = 0.024;
inline constexpr double kTerminalFallSpeed = 0.072;

inline constexpr double kWalkAcceleration = 0.00015;  // px/ms², both speed classes
// A walk picked up again this soon after stopping goes on at the old speed, so a quick change
// of keys does not cost the run-up.
inline constexpr double kRestartWindowMs = 120;

// The share of her ground speed viroz takes with her into a jump, and off a spring.
inline constexpr double kVirozJumpLaunch = 0.8;
inline constexpr double kVirozSpringLaunch = 1;
// viroz cannot steer in the air; her launch speed fades by this share of itself per ms.
inline constexpr double kVirozAirDrag = 0.001;

inline constexpr double kVisualTurnRate = 0.009;  // rad/ms

inline constexpr double kShieldMs = 60000;  // in the character's own game time
inline constexpr double kFastStepsPx = 1600;
inline constexpr double kRecentDeathMs = 1500;
inline constexpr double kDyingMs = 720;  // the death animation, in room time

}  // namespace twinnel::sim
