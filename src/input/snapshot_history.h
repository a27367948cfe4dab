#pragma once

#include <array>
#include <cstddef>

#include "input/input_devices.h"
#include "input/input_snapshot.h"

namespace twinnel::input {

// The recent snapshots, newest first. After each new one, every snapshot older than the newest
// time minus 45 ms is dropped except the first such, which stays as the frame before the window.
// Snapshots live in a fixed ring that is overwritten in place, so taking one never allocates;
// at frame rates so high that 45 ms does not fit, the oldest go first.
class SnapshotHistory {
 public:
  static constexpr double kWindowMs = 45;
  static constexpr std::size_t kCapacity = 32;

  void push(const InputDevices& devices, const HudInputState& hud, double atTime);

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  // 0 is the newest.
  const InputSnapshot& at(std::size_t age) const { return ring_[(newest_ + kCapacity - age) % kCapacity]; }
  const InputSnapshot& newest() const { return at(0); }

 private:
  void dropOld();

  std::array<InputSnapshot, kCapacity> ring_{};
  std::size_t newest_ = 0;
  std::size_t size_ = 0;
};

}  // namespace twinnel::input
