#pragma once

#include <cmath>
#include <cstdint>

// The 32-bit steps that generated item ids and the room's sources of chance are both made of.
// Header-only, so that the campaign readers keep standing on their own.

namespace twinnel::world {

inline constexpr std::uint32_t kHashOffsetBasis = 2166136261u;
inline constexpr std::uint32_t kPositionHashPrime = 16777619u;
inline constexpr double kTwoToThe32 = 4294967296.0;

// The number as a 32-bit two's-complement integer would hold it; fmod is exact, so even absurdly
// large numbers hash deterministically. Non-finite numbers count 0, as an infinite integer would.
inline std::uint32_t wrap32(double whole) {
  if (!std::isfinite(whole)) return 0;
  double wrapped = std::fmod(whole, kTwoToThe32);
  if (wrapped < 0) wrapped += kTwoToThe32;
  return static_cast<std::uint32_t>(wrapped);
}

// round(value × 8) with halves upward, wrapped to 32 bits.
inline std::uint32_t hashEighths(double value) { return wrap32(std::floor(value * 8 + 0.5)); }

// One multiplicative step over `value`, then an avalanche shift.
inline std::uint32_t mixHash(std::uint32_t hash, std::uint32_t value, std::uint32_t prime) {
  constexpr int kAvalancheShift = 15;
  hash ^= value;
  hash *= prime;
  return hash ^ (hash >> kAvalancheShift);
}

}  // namespace twinnel::world
