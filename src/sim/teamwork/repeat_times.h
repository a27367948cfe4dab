#pragma once

// How long a held key waits before the bag or the hooter acts again, in milliseconds.

namespace twinnel::sim {

inline constexpr double kCarryRepeatMs = 350;
inline constexpr double kFireRepeatMs = 500;

}  // namespace twinnel::sim
