/*
 * Keeps one pending deadline per burst of resize events and reports it once when that deadline is
 * reached.
 */
#include "host/resize_throttle.h"

namespace twinnel::host {

void ResizeThrottle::noteResize(std::uint64_t nowMs) {
  // Only the first event of a burst sets the deadline, so events at 0, 40 and 90 ms all come due
  // at 100.
  if (!dueAtMs_) dueAtMs_ = nowMs + kIntervalMs;
}

bool ResizeThrottle::takeDue(std::uint64_t nowMs) {
  if (!dueAtMs_ || nowMs < *dueAtMs_) return false;
  // Clearing the deadline lets the next resize start a new burst.
  dueAtMs_.reset();
  return true;
}

}  // namespace twinnel::host
