/*
 * Records device state each frame in a ring and trims it to the timing window.
 */
#include "input/snapshot_history.h"

#include <algorithm>

namespace twinnel::input {

void SnapshotHistory::push(const InputDevices& devices, const HudInputState& hud, double atTime) {
  newest_ = (newest_ + 1) % kCapacity;
  InputSnapshot& snapshot = ring_[newest_];
  snapshot.keyboardState = devices.keys;
  snapshot.hudInputState = hud;
  snapshot.gamepads = devices.gamepads;
  snapshot.atTime = atTime;
  size_ = std::min(size_ + 1, kCapacity);
  dropOld();
}

void SnapshotHistory::dropOld() {
  // Example: newest 100, then 80, 60, 50 and 40 give a cutoff of 55; 50 is kept and 40 dropped.
  const double oldestKept = newest().atTime - kWindowMs;
  std::size_t kept = 1;
  while (kept < size_ && at(kept).atTime >= oldestKept) ++kept;
  size_ = std::min(kept + 1, size_);
}

}  // namespace twinnel::input
