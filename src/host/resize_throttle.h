#pragma once

#include <cstdint>
#include <optional>

namespace twinnel::host {

// Resize events come in bursts (dragging a border, entering fullscreen). The game re-reads the
// window state at most once per interval, at the end of it, so the last event of a burst wins.
class ResizeThrottle {
 public:
  static constexpr std::uint64_t kIntervalMs = 100;

  void noteResize(std::uint64_t nowMs);

  // True once per burst, when its interval has passed.
  bool takeDue(std::uint64_t nowMs);

 private:
  std::optional<std::uint64_t> dueAtMs_;
};

}  // namespace twinnel::host
