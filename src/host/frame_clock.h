#pragma once

#include <cstdint>

namespace twinnel::host {

// The headless game's time: exactly 60 frames a second, however fast the machine runs them,
// so a scripted run gives the same result everywhere.
class FixedFrameClock {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;

  // Moves on by one frame and answers the frame's length in milliseconds.
  double advance() {
    ++frames_;
    return kFrameMs;
  }
  double nowMs() const { return static_cast<double>(frames_) * kFrameMs; }

 private:
  std::int64_t frames_ = 0;
};

}  // namespace twinnel::host
